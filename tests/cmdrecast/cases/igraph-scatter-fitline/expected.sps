COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(x1) TYPE = SCALE /Y = VAR(y1) TYPE = SCALE
 *  /COORDINATE = VERTICAL /FITLINE METHOD = REGRESSION LINEAR LINE = TOTAL SPIKE=OFF
 *  /CHARTLOOK='NONE' /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=x1 y1
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: x1=col(source(s), name("x1"))
  DATA: y1=col(source(s), name("y1"))
  GUIDE: axis(dim(1), label("x1"))
  GUIDE: axis(dim(2), label("y1"))
  ELEMENT: point(position(x1*y1))
  ELEMENT: line(position(smooth.linear(x1*y1)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COLOR = VAR(gender) TYPE = CATEGORICAL /COORDINATE = VERTICAL /X1LENGTH=3.0 /YLENGTH=3.0
 * /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /FITLINE METHOD = REGRESSION LINEAR INTERVAL(90.0) = MEAN LINE = TOTAL MEFFECT SPIKE=OFF
 * /SCATTER COINCIDENT = JITTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE INTERVAL(90.0)=MEAN is not converted: no confidence band is drawn.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=salbegin salary gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: salbegin=col(source(s), name("salbegin"))
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(1), label("salbegin"))
  GUIDE: axis(dim(2), label("salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  ELEMENT: point.jitter(position(salbegin*salary), color.exterior(gender))
  ELEMENT: line(position(smooth.linear(salbegin*salary)))
  ELEMENT: line(position(smooth.linear(salbegin*salary)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /STYLE=VAR(group) /SCATTER
 * /FITLINE METHOD=ORIGIN LINEAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age weight group
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: weight=col(source(s), name("weight"))
  DATA: group=col(source(s), name("group"), unit.category())
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("weight"))
  GUIDE: legend(aesthetic(aesthetic.shape), label("group"))
  ELEMENT: point(position(age*weight), shape(group))
  ELEMENT: line(position(smooth.linear(age*weight, noConstant())))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=MEAN /SCATTER
 * /FITLINE METHOD=LLR(EPANECHNIKOV) BANDWIDTH=CONSTRAINED
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of BANDWIDTH=CONSTRAINED.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age weight
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: weight=col(source(s), name("weight"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("weight"))
  ELEMENT: point(position(age*weight))
  ELEMENT: line(position(smooth.mean.uniform(age*weight, proportion(1))))
  ELEMENT: line(position(smooth.loess.epanechnikov(age*weight)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /SCATTER /FITLINE METHOD=NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age weight
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: weight=col(source(s), name("weight"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("weight"))
  ELEMENT: point(position(age*weight))
END GPL.
COMMENT -- End GGRAPH command.
