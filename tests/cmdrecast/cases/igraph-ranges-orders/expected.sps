COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /SCALERANGE=VAR(SALARY) MIN=0
 * /SCALERANGE=VAR(age) MAX=65 MIN=+18 /SCALERANGE=VAR(salary) MAX=1E5 /SCATTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("salary"))
  SCALE: linear(dim(1), min(18), max(65))
  SCALE: linear(dim(2), max(1E5))
  ELEMENT: point(position(age*salary))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /SUMMARYVAR=VAR(salary) /SCALERANGE=VAR(salary) MIN=.5 MAX=10. /BAR(SUM)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Sum salary"))
  SCALE: linear(dim(2), min(0.5), max(10))
  ELEMENT: interval(position(summary.sum(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /SCALERANGE=$count /SCALERANGE=$COUNT MAX=50 /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  SCALE: linear(dim(2), max(50))
  ELEMENT: interval(position(summary.count(jobcat)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=$count /COLOR=VAR(gender) STACK
 * /CATORDER VAR(jobcat) (COUNT DESCENDING SHOWEMPTY) VAR(gender) (OCCURRENCE) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  SCALE: cat(dim(1), sort.statistic(summary.count()), reverse())
  SCALE: cat(aesthetic(aesthetic.color), sort.data())
  ELEMENT: interval.stack(position(summary.count(jobcat)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /COLOR=VAR(gender) /CATORDER VAR(gender) (LABEL) /CATORDER VAR(jobcat) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(3), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  SCALE: cat(dim(1), sort.natural())
  SCALE: cat(dim(3), sort.natural())
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: interval.dodge(position(summary.count(gender*1*jobcat)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(grade) /STYLE=VAR(sex) /CATORDER VAR(grade) (VALUE DESCENDING)
 * VAR(sex) (LABEL) /SCATTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age grade sex
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: grade=col(source(s), name("grade"), unit.category())
  DATA: sex=col(source(s), name("sex"), unit.category())
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("grade"))
  GUIDE: legend(aesthetic(aesthetic.shape), label("sex"))
  SCALE: cat(dim(2), sort.natural(), reverse())
  SCALE: cat(aesthetic(aesthetic.shape), sort.natural())
  ELEMENT: point(position(age*grade), shape(sex))
END GPL.
COMMENT -- End GGRAPH command.
