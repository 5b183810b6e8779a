COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BOX OUTLIERS=ON EXTREME=ON MEDIAN=ON WHISKER=T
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
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: schema(position(bin.quantile.letter(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(gender) /BOX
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
  GUIDE: axis(dim(2), label("salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: schema(position(bin.quantile.letter(gender*salary*jobcat)), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /ERRORBAR CI(90.0) CAPWIDTH(45) CAPSTYLE=T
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
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: interval(position(region.confi.mean(jobcat*salary, alpha(0.9))), shape(shape.ibeam))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /ERRORBAR CI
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
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: interval(position(region.confi.mean(jobcat*salary)), shape(shape.ibeam))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /ERRORBAR SD(1.5)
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
  GUIDE: axis(dim(2), label("salary"))
  ELEMENT: interval(position(region.spread.sd(jobcat*salary, multiple(1.5))), shape(shape.ibeam))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(gender) /ERRORBAR SE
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
  GUIDE: axis(dim(2), label("salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("gender"))
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: interval(position(region.spread.se(gender*salary*jobcat, multiple(2))), shape(shape.ibeam), color.interior(gender))
END GPL.
COMMENT -- End GGRAPH command.
