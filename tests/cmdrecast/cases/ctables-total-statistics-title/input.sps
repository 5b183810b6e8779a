TABLES
  /OBSERVATION salary
  /FTOTAL tot 'All regions'/TABLE region + tot BY sex > salary
  /STATISTICS MEAN(salary) COUNT
  /TITLE 'Salaries'.
