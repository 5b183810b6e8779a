COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *igraph /x1 var(Age) type scale title 'Age' /y $Count /histogram curve on x1interval width 5
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=Age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: Age=col(source(s), name("Age"))
  GUIDE: axis(dim(1), label("Age"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(bin.rect(Age, binWidth(5)))))
  ELEMENT: line(position(density.normal(Age)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *Igr /X1 = Var(age) Typ = Sca /Hist Cur = On X1Int Wid = 5 /Tit = 'short'
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=age
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: age=col(source(s), name("age"))
  GUIDE: axis(dim(1), label("age"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: text.title(label("short"))
  ELEMENT: interval(position(summary.count(bin.rect(age, binWidth(5)))))
  ELEMENT: line(position(density.normal(age)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPHS /Vie='v' /Cha='none' /X1=VAR(x) /Coo=Hor /Col=VAR(g) Leg=Off Sta /Bar(Mea) /Y=VAR(y) Typ=Sca
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=x y g
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='v'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: x=col(source(s), name("x"), unit.category())
  DATA: y=col(source(s), name("y"))
  DATA: g=col(source(s), name("g"), unit.category())
  GUIDE: axis(dim(1), label("x"))
  GUIDE: axis(dim(2), label("Mean y"))
  GUIDE: legend(aesthetic(aesthetic.color), null())
  COORD: transpose()
  ELEMENT: interval.stack(position(summary.mean(x*y)), color.interior(g))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /SCAT /X1=VAR(a) TYPE=SCALE /Y=VAR(b) TYPE=SCALE /SCAL=VAR(a) MIN=1 /FIT MET=ORI LIN=MEF
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=a b
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: a=col(source(s), name("a"))
  DATA: b=col(source(s), name("b"))
  GUIDE: axis(dim(1), label("a"))
  GUIDE: axis(dim(2), label("b"))
  SCALE: linear(dim(1), min(1))
  ELEMENT: point(position(a*b))
  ELEMENT: line(position(smooth.linear(a*b, noConstant())))
END GPL.
COMMENT -- End GGRAPH command.
