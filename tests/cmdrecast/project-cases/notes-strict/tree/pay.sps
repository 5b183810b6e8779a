TABLES /OBSERVATION salary /FTOTAL tot '合計' /TABLE sex BY salary + tot.
TABLES /TABLE sex BY region.
