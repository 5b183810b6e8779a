GET FILE='employees.sav'.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE=jobcat BY gender
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE jobcat[C] BY gender[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Salaries' /X1=VAR(salary) TYPE=SCALE /Y=$count /HISTOGRAM CURVE=ON
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Salaries'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("salary"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(bin.rect(salary))))
  ELEMENT: line(position(density.normal(salary)))
END GPL.
COMMENT -- End GGRAPH command.
* IGRAPH in a comment stays a comment.
DESCRIPTIVES salary.
