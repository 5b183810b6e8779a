* Histograms as the chart editor saved them: where the first bin begins, how many bins, curves.
GET FILE='employee data.sav'.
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
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(salary) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /SCALERANGE = VAR(salary) MIN = 15000 MAX = 135000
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
  SCALE: linear(dim(1), min(15000), max(135000))
  ELEMENT: interval(position(summary.count(bin.rect(salary, binStart(15000)))))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(age) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /SCALERANGE = VAR(age) MIN = 18 MAX = 68
 * /Histogram SHAPE = HISTOGRAM CURVE = ON X1INTERVAL WIDTH = 5 X1START = 25
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Count"))
  SCALE: linear(dim(1), min(18), max(68))
  ELEMENT: interval(position(summary.count(bin.rect(age, binWidth(5), binStart(19.25)))))
  ELEMENT: line(position(density.normal(age)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(age) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /Histogram SHAPE = HISTOGRAM CURVE = OFF X1INTERVAL WIDTH = 5 X1START = 25
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH HISTOGRAM X1START=25 is not converted without a SCALERANGE minimum and X1INTERVAL WIDTH: the bins begin at the lowest value of the data.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(bin.rect(age, binWidth(5)))))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(age) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /SCALERANGE = VAR(age) MIN = 18 MAX = 68
 * /Histogram SHAPE = HISTOGRAM CURVE = OFF X1INTERVAL AUTO X1START = 25
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH HISTOGRAM X1START=25 is not converted without a SCALERANGE minimum and X1INTERVAL WIDTH: the bins begin at the lowest value of the data.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Count"))
  SCALE: linear(dim(1), min(18), max(68))
  ELEMENT: interval(position(summary.count(bin.rect(age))))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(diff) TYPE = SCALE /Y = $count
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /SCALERANGE = VAR(diff) MIN = -4 MAX = 4
 * /Histogram SHAPE = HISTOGRAM CURVE = ON X1INTERVAL NUM = 16 X1START = 0
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=diff
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: diff=col(source(s), name("diff"))
  GUIDE: axis(dim(1), label("diff"))
  GUIDE: axis(dim(2), label("Count"))
  SCALE: linear(dim(1), min(-4), max(4))
  ELEMENT: interval(position(summary.count(bin.rect(diff, binCount(16), binStart(-4)))))
  ELEMENT: line(position(density.normal(diff)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(age) TYPE = SCALE /Y = $pct
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /Histogram SHAPE = HISTOGRAM CUM CURVE = OFF X1INTERVAL NUM = 10 X1START = 0
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Percent"))
  ELEMENT: interval(position(summary.percent.count.cumulative(bin.rect(age, binCount(10)))))
END GPL.
COMMENT -- End GGRAPH command.
EXE.
