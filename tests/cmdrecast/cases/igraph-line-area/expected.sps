COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=VAR(sales) TYPE=SCALE /LINE(SUM) STYLE=LINE INTERPOLATE=STRAIGHT
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month sales
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: sales=col(source(s), name("sales"))
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Sum sales"))
  ELEMENT: line(position(summary.sum(month*sales)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=VAR(sales) TYPE=SCALE /COLOR=VAR(region) /LINE(MEAN) STYLE=DOTLINE
 * DROPLINE=OFF
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month sales region
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: sales=col(source(s), name("sales"))
  DATA: region=col(source(s), name("region"), unit.category())
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Mean sales"))
  GUIDE: legend(aesthetic(aesthetic.color), label("region"))
  ELEMENT: line(position(summary.mean(month*sales)), color.interior(region))
  ELEMENT: point(position(summary.mean(month*sales)), color.interior(region))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=$count /STYLE=VAR(region) /LINE STYLE=DOT
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month region
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: region=col(source(s), name("region"), unit.category())
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: legend(aesthetic(aesthetic.shape.interior), label("region"))
  ELEMENT: point(position(summary.count(month)), shape.interior(region))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=VAR(sales) TYPE=SCALE /AREA(MODE) BASELINE=AUTO
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month sales
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: sales=col(source(s), name("sales"))
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Mode sales"))
  ELEMENT: area(position(summary.mode(month*sales)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=VAR(sales) TYPE=SCALE /COLOR=VAR(region) /AREA
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month sales region
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: sales=col(source(s), name("sales"))
  DATA: region=col(source(s), name("region"), unit.category())
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Mean sales"))
  GUIDE: legend(aesthetic(aesthetic.color), label("region"))
  ELEMENT: area.stack(position(summary.mean(month*sales)), color.interior(region))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=$pct /COLOR=VAR(region) CLUSTER /AREA
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month region
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: region=col(source(s), name("region"), unit.category())
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Percent"))
  GUIDE: legend(aesthetic(aesthetic.color), label("region"))
  ELEMENT: area(position(summary.percent.count(month)), color.interior(region))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(month) /Y=VAR(sales) TYPE=SCALE /LINE /BAR /AREA(SUM)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=month sales
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: month=col(source(s), name("month"), unit.category())
  DATA: sales=col(source(s), name("sales"))
  GUIDE: axis(dim(1), label("month"))
  GUIDE: axis(dim(2), label("Mean sales"))
  ELEMENT: area(position(summary.sum(month*sales)))
  ELEMENT: interval(position(summary.mean(month*sales)))
  ELEMENT: line(position(summary.mean(month*sales)))
END GPL.
COMMENT -- End GGRAPH command.
