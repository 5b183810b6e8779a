IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) /BAR(MEAN).
TABLES /TABLE a BY b.
