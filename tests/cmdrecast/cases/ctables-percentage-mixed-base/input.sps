TABLES /TABLE sex + agecat BY region /STATISTICS CPCT(region 'Percent': sex).
