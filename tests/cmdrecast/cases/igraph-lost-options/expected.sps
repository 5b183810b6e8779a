* Charts saved from the chart editor: what GPL cannot show is said above the GGRAPH command.
GET FILE='employee data.sav'.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD =
 * LLR NORMAL BANDWIDTH = FAST X1MULTIPLIER
 * = 1.00 X2MULTIPLIER = 1.00 LINE = TOTAL SPIKE=OFF /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of BANDWIDTH=FAST, X1MULTIPLIER=1.00 and X2MULTIPLIER=1.00.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=salbegin salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: salbegin=col(source(s), name("salbegin"))
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("salbegin"))
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: point(position(salbegin*salary))
  ELEMENT: line(position(smooth.loess.gaussian(salbegin*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(prevexp) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COLOR = VAR(jobcat) TYPE = CATEGORICAL /COORDINATE = VERTICAL /REFLINE = VAR(salary) 35000
 * /FITLINE METHOD = ORIGIN LINEAR INTERVAL(95.0) = INDIVIDUAL LINE = TOTAL SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE INTERVAL(95.0)=INDIVIDUAL is not converted: no confidence band is drawn.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=prevexp salary jobcat
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: prevexp=col(source(s), name("prevexp"))
  DATA: salary=col(source(s), name("salary"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  GUIDE: axis(dim(1), label("prevexp"))
  GUIDE: axis(dim(2), label("salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("jobcat"))
  GUIDE: form.line(position(*, 35000))
  ELEMENT: point(position(prevexp*salary), color.exterior(jobcat))
  ELEMENT: line(position(smooth.linear(prevexp*salary, noConstant())))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(educ) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /FITLINE METHOD = LLR INTERVAL(90.0) = MEAN LINE = TOTAL
 * /SCATTER COINCIDENT = JITTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of that of the local regression.
*IGRAPH FITLINE INTERVAL(90.0)=MEAN is not converted: no confidence band is drawn.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=educ salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: educ=col(source(s), name("educ"))
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("educ"))
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: point.jitter(position(educ*salary))
  ELEMENT: line(position(smooth.loess.gaussian(educ*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Histogram' /X1 = VAR(age) TYPE = SCALE /Y = $pct
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /Histogram SHAPE = HISTOGRAM CUM CURVE = ON X1INTERVAL AUTO X1START = 0
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH HISTOGRAM CURVE=ON is not converted: a cumulative histogram is drawn without the curve.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Histogram'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Percent"))
  ELEMENT: interval(position(summary.percent.count.cumulative(bin.rect(age))))
END GPL.
COMMENT -- End GGRAPH command.
EXE.
