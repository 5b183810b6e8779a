* Reference lines: one on each axis, a label, and what has no counterpart.
GET FILE='employee data.sav'.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = VERTICAL /REFLINE salbegin 20000 LABEL=ON /REFLINE salary 35000
 * /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /CHARTLOOK='NONE'
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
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
  GUIDE: form.line(position(20000, *), label("20000"))
  GUIDE: form.line(position(*, 35000))
  ELEMENT: point(position(salbegin*salary))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Bar chart' /X1 = VAR(jobcat) TYPE = CATEGORICAL /Y = VAR(salary) TYPE = SCALE
 * /COORDINATE = HORIZONTAL /REFLINE salary 40000 LABEL=ON SPIKE=ON /REFLINE jobcat 2
 * /BAR(MEAN) KEY=ON SHAPE=RECTANGLE BASELINE=AUTO
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH REFLINE salary 40000 SPIKE=ON is not converted: the reference line is drawn without spikes.
*IGRAPH REFLINE jobcat 2 is not converted: jobcat is on no scale axis of the chart.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Bar chart'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Mean salary"))
  GUIDE: form.line(position(*, 40000), label("40000"))
  COORD: transpose()
  ELEMENT: interval(position(summary.mean(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
EXE.
