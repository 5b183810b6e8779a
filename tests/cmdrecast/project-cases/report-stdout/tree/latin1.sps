TITLE 'Umsätze'.
TABLES /TABLE region BY q1
  /TITLE 'Umsätze nach Region'.
