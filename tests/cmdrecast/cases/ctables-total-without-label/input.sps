TABLES /FTOTAL tot /TABLE region + tot.
