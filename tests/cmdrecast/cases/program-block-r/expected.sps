* Regression in R.
BEGIN PROGRAM R.
# it's R: no periods needed
dat <- casedata.GetCases(variables = c("a", "b"))

fit <- lm(b ~ a, data = dat)
  
print(summary(fit))
end program
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1=VAR(a) TYPE=SCALE /Y=VAR(b) TYPE=SCALE /SCATTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=a b
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: a=col(source(s), name("a"))
  DATA: b=col(source(s), name("b"))
  GUIDE: axis(dim(1), label("a"))
  GUIDE: axis(dim(2), label("b"))
  ELEMENT: point(position(a*b))
END GPL.
COMMENT -- End GGRAPH command.
