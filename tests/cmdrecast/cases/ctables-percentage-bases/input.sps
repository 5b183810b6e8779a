TABLES /TABLE sex BY region /STATISTICS CPCT(region: sex).
TABLES /TABLE sex BY region /STATISTICS CPCT(region: region).
TABLES /TABLE sex BY region /STATISTICS CPCT(region).
