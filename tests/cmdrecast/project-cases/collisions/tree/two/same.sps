TABLES /OBSERVATION income
  /TABLE region BY income /STATISTICS MEAN /TITLE 'First'
  /TABLE sex /CAPTION 'Second'.
