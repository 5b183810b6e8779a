COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Bar Chart' /X1 = VAR(jobcat) TYPE = CATEGORICAL /Y = $count
 * /COORDINATE = VERTICAL /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /CATORDER VAR(jobcat) (ASCENDING VALUES OMITEMPTY)
 * /BAR KEY=ON SHAPE = RECTANGLE BASELINE = AUTO
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Bar Chart'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  SCALE: cat(dim(1), sort.natural())
  ELEMENT: interval(position(summary.count(jobcat)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEDIAN) LABEL INSIDE=ON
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
  GUIDE: axis(dim(2), label("Median salary"))
  ELEMENT: interval(position(summary.median(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=$pct /COORDINATE=HORIZONTAL /BAR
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
  GUIDE: axis(dim(2), label("Percent"))
  COORD: transpose()
  ELEMENT: interval(position(summary.percent.count(jobcat)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(gender) TITLE='Sex' /BAR(MAXIMUM)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat salary gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(3), label("jobcat"))
  GUIDE: axis(dim(2), label("Maximum salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("Sex"))
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: interval.dodge(position(summary.max(gender*salary*jobcat)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=$count /COLOR=VAR(gender) LEGEND=OFF /COORDINATE=HORIZONTAL /BAR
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
  GUIDE: legend(aesthetic(aesthetic.color), null())
  COORD: transpose(rect(dim(1,2), cluster(3)))
  ELEMENT: interval.dodge(position(summary.count(gender*1*jobcat)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=$count /COLOR=VAR(gender) STACK /STYLE=VAR(minority) /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat gender minority
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: gender=col(source(s), name("gender"), unit.category())
  DATA: minority=col(source(s), name("minority"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  GUIDE: legend(aesthetic(aesthetic.texture.pattern), label("minority"))
  ELEMENT: interval.stack(position(summary.count(jobcat)), color.interior(gender), texture.pattern(minority))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /STYLE=VAR(minority) /BAR(PCT)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat minority
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: minority=col(source(s), name("minority"), unit.category())
  GUIDE: axis(dim(3), label("jobcat"))
  GUIDE: axis(dim(2), label("Percent"))
  GUIDE: legend(aesthetic(aesthetic.texture.pattern), label("minority"))
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: interval.dodge(position(summary.percent.count(minority*1*jobcat)), texture.pattern(minority))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /SUMMARYVAR=VAR(salary) /BAR(MINIMUM)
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
  GUIDE: axis(dim(2), label("Minimum salary"))
  ELEMENT: interval(position(summary.min(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
