* a comment about TABLES x BY y.
DATA LIST FREE / x y.
BEGIN DATA
1 2
3 4.
END DATA.
FREQ x
  /ORDER=ANALYSIS.
TITLE 'A.B'.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES x BY y
 *  /MISSING=INCLUDE
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 11, column 1.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(x) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH syntax is not valid, and can't be converted!.
COMMENT -- End GGRAPH command.
compute z = 1.5.  /* trailing.
