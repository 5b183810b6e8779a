TABLES /TABLE region BY sex > (agecat + educ) /STATISTICS COUNT.
