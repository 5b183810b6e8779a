TABLES /TABLE region BY sex.
