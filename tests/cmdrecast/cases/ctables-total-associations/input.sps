TABLES /OBSERVATION salary /FTOTAL tot /PTOTAL pre 'First'/MRGROUP prob p1 p2
  /TABLE (salary > region) + tot BY (a > b) + tot BY pre + c + tot
  /TABLE pre + prob + tot BY tot.
