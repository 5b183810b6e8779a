GET FILE='survey.sav'.
TABLES /TABLE region BY q1.
IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEAN).
TABLES /TABLE = !vars BY region.
FREQ region.
