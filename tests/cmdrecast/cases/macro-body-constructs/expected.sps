* Macro constructs around and inside the commands: kept as they stand, with a note.
DEFINE !each (vars = !CMDEND)
/* *****The TABLES command in this macro body is left as it is: it cannot be converted safely around !DO. */
!DO !v !IN (!vars)
TABLES /TABLE=!v BY region /STATISTICS=COUNT.
!DOEND
!ENDDEFINE.
DEFINE !named (stem = !TOKENS(1))
/* *****The TABLES command in this macro body is left as it is: it cannot be converted safely around !CONCAT. */
TABLES /TABLE=!CONCAT(!stem, '_1') BY region.
!ENDDEFINE.
*****The IGRAPH command in this macro body is left as it is: it cannot be converted safely around DEFINE.
DEFINE !chart (x = !TOKENS(1)) IGRAPH /X1=VAR(!x) TYPE=CATEGORICAL /Y=$count /BAR.
!ENDDEFINE.
DEFINE !graph (x = !TOKENS(1))
/* *****The IGRAPH command in this macro body is left as it is: it cannot be converted safely around !x. */
IGRAPH /X1=VAR(!x) TYPE=CATEGORICAL /Y=$count /BAR.
!ENDDEFINE.
DEFINE !bar (x = !TOKENS(1))
/* COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH. */
/*  *IGRAPH /X1=VAR(region) TYPE=CATEGORICAL /Y=$count /BAR */
/*  *. */
/* COMMENT -- End commenting out IGRAPH command. */
/* COMMENT -- Begin GGRAPH command. */
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=region
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: region=col(source(s), name("region"), unit.category())
  GUIDE: axis(dim(1), label("region"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(region)))
END GPL.
/* COMMENT -- End GGRAPH command. */
FREQUENCIES VARIABLES=!x.
!ENDDEFINE.
DEFINE !pair (stem = !TOKENS(1))
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /TABLE=!stem BY region */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !stem[C] BY region[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
/* COMMENT -- End CTABLES command. */
/* *****The TABLES command in this macro body is left as it is: it cannot be converted safely around !CONCAT. */
TABLES /TABLE=!CONCAT(!stem, '_2') BY region.
!ENDDEFINE.
!each vars=q1 q2.
!named stem=q.
!chart x=region.
!graph x=q2.
!bar x=q1.
!pair stem=q1.
