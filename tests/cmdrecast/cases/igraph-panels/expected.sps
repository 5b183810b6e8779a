COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(salary) TYPE=SCALE /Y=$count /PANEL VAR(gender) /HISTOGRAM CURVE=ON
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=salary gender
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  GUIDE: axis(dim(1), label("salary"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(bin.rect(salary*1*gender))))
  ELEMENT: line(position(density.normal(salary*1*gender)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /PANEL VAR(gender minority) /BAR(MEAN)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat salary gender minority
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  DATA: minority=col(source(s), name("minority"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Mean salary"))
  ELEMENT: interval(position(summary.mean(jobcat*salary*gender*minority)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /PANEL=VAR(gender) VAR(minority)
 * /SCATTER /CATORDER VAR(minority) (DESCENDING)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age salary gender minority
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  DATA: salary=col(source(s), name("salary"))
  DATA: gender=col(source(s), name("gender"), unit.category())
  DATA: minority=col(source(s), name("minority"), unit.category())
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("salary"))
  SCALE: cat(dim(4), sort.natural(), reverse())
  ELEMENT: point(position(age*salary*gender*minority))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(jobcat) /PANEL VAR(gender) /LINE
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
  ELEMENT: line(position(summary.count(jobcat*1*gender)))
END GPL.
COMMENT -- End GGRAPH command.
