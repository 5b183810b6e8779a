TABLES /TABLE = !vars BY region.
TABLES /OBSERVATION = q1 TO q3 /TABLE = q1 BY region.
TABLES /TABLE = salary BY region
  /STATISTICS = GEOMEAN(salary).
TABLES /TABLE = a b.
IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) /BAR(MEAN).
TABLES /FORMAT CWIDTH(10) /TABLE region /FOOTNOTE 'x'.
TITLE 'unclosed.
