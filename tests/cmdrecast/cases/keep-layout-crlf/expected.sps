GET FILE "survey.sav".

* Tables by region.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = region BY q1
 *  /STATISTICS = COUNT   /* by region */
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY q1[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.

FREQ q1
   
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(a) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=a
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: a=col(source(s), name("a"), unit.category())
  GUIDE: axis(dim(1), label("a"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(a)))
END GPL.
COMMENT -- End GGRAPH command.
	DESC b.