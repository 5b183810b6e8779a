COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Pie Chart' /COLOR=VAR(jobcat) TYPE=CATEGORICAL /Y=$count /PIE START 90 CW
 * SLICE=INSIDE LABEL=VALUE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Pie Chart'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  GUIDE: legend(aesthetic(aesthetic.color), label("jobcat"))
  COORD: polar.theta(startAngle(90))
  ELEMENT: interval.stack(position(summary.count()), color.interior(jobcat))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=$pct /PIE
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
  GUIDE: legend(aesthetic(aesthetic.color), label("jobcat"))
  COORD: polar.theta(startAngle(0))
  ELEMENT: interval.stack(position(summary.percent.count()), color.interior(jobcat))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /SUMMARYVAR=VAR(salary) /PIE(SUM) START=-45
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
  GUIDE: legend(aesthetic(aesthetic.color), label("jobcat"))
  COORD: polar.theta(startAngle(-45))
  ELEMENT: interval.stack(position(summary.sum(salary)), color.interior(jobcat))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /COLOR=VAR(jobcat) LEGEND=OFF /Y=VAR(salary) TYPE=SCALE
 * /COORDINATE=HORIZONTAL /PIE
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
  GUIDE: legend(aesthetic(aesthetic.color), null())
  COORD: polar.theta(startAngle(0))
  ELEMENT: interval.stack(position(summary.mean(salary)), color.interior(jobcat))
END GPL.
COMMENT -- End GGRAPH command.
