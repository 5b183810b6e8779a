TABLES /FTOTAL tot /TABLE tot + region.
TABLES /FTOTAL tot /TABLE region > tot.
TABLES /OBSERVATION salary /FTOTAL tot
  /TABLE salary + tot.
TABLES /PTOTAL pre /TABLE region + Pre.
TABLES /OBSERVATION salary age /FTOTAL tot /TABLE (salary > age) + tot.
