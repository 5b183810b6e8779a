* a comment about TABLES x BY y.

DATA LIST FREE / x y.
BEGIN DATA
1 2

3 4.
END DATA.
FREQ x
  /ORDER=ANALYSIS.
TITLE 'A.B'.
TABLES x BY y
  /MISSING=INCLUDE.
IGRAPH /X1=VAR(x) /BAR.
compute z = 1.5.  /* trailing
