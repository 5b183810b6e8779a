TABLES /OBSERVATION income /TABLE sex > (agecat + educ) BY income /STATISTICS MEAN.
