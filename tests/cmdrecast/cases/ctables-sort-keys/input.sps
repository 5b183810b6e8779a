TABLES /OBSERVATION salary
  /TABLE region BY sex > salary
  /STATISTICS MEAN(salary)
  /SORT region (MEAN(salary)) region (CPCT) sex
  /SORT ASCENDING zzz.
TABLES /MRGROUP prob p1 p2 /TABLE region BY prob /SORT ASC prob region (CPCT) region (COUNT(prob)).
