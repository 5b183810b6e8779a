* Fit lines as the chart editor saved them: the three local-regression kernels, origin, mean.
GET FILE='employee data.sav'.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = LLR NORMAL BANDWIDTH = FAST X1MULTIPLIER = 1.00 LINE = TOTAL SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of BANDWIDTH=FAST and X1MULTIPLIER=1.00.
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
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = LLR EPANECHNIKOV LINE = TOTAL SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of that of the local regression.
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
  ELEMENT: line(position(smooth.loess.epanechnikov(salbegin*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = LLR UNIFORM BANDWIDTH = CONSTRAINED X1MULTIPLIER = 2.00 LINE = TOTAL SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of BANDWIDTH=CONSTRAINED and X1MULTIPLIER=2.00.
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
  ELEMENT: line(position(smooth.loess.uniform(salbegin*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(prevexp) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COLOR = VAR(gender) TYPE = CATEGORICAL /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0
 * /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = ORIGIN LINEAR LINE = TOTAL MEFFECT SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=prevexp salary gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: prevexp=col(source(s), name("prevexp"))
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(1), label("prevexp"))
  GUIDE: axis(dim(2), label("salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  ELEMENT: point(position(prevexp*salary), color.exterior(gender))
  ELEMENT: line(position(smooth.linear(prevexp*salary, noConstant())))
  ELEMENT: line(position(smooth.linear(prevexp*salary, noConstant())), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(educ) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL  /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = MEAN LINE = TOTAL SPIKE=OFF
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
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
  ELEMENT: point(position(educ*salary))
  ELEMENT: line(position(smooth.mean.uniform(educ*salary, proportion(1))))
END GPL.
COMMENT -- End GGRAPH command.
EXE.
