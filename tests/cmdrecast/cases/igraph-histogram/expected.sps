COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(diffmean) TYPE=SCALE TITLE='Difference' /Y=$count TITLE='Frequency'
 *  /TITLE='Histogram of differences' /SCALERANGE=VAR(diffmean) MIN=-2.0 MAX=2.0
 *  /SCALERANGE=$count MIN=0 MAX=800 /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL WIDTH=0.25
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=diffmean
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: diffmean=col(source(s), name("diffmean"))
  GUIDE: axis(dim(1), label("Difference"))
  GUIDE: axis(dim(2), label("Frequency"))
  GUIDE: text.title(label("Histogram of differences"))
  SCALE: linear(dim(1), min(-2.0), max(2.0))
  SCALE: linear(dim(2), min(0), max(800))
  ELEMENT: interval(position(summary.count(bin.rect(diffmean, binWidth(0.25)))))
  ELEMENT: line(position(density.normal(diffmean)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(salary) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /Histogram SHAPE = HISTOGRAM CURVE = OFF X1INTERVAL AUTO X1START = 0
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("salary"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(bin.rect(salary))))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=$pct /SCALERANGE=$pct MAX=100
 * /HISTOGRAM CUM X1INTERVAL NUM=12 X1START=-5 CURVE=ON
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH HISTOGRAM X1START=-5 is not a percentage from 0 to 99, and can't be converted!.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /COLOR=VAR(gender) /HISTOGRAM CUM=OFF X1INTERVAL WIDTH=5
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  ELEMENT: interval.stack(position(summary.count(bin.rect(age, binWidth(5)))), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
