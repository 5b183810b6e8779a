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
*****Error while parsing or translating input syntax file. Line 13, column 19.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(x) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=x
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: x=col(source(s), name("x"), unit.category())
  GUIDE: axis(dim(1), label("x"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(x)))
END GPL.
COMMENT -- End GGRAPH command.
compute z = 1.5.  /* trailing
