COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Men''s salaries' /TITLE='Salary "by" grade' /SUBTITLE='All staff'
 * /CAPTION='Source: c:\data\' /CHARTLOOK='Classic.clo' /CHARTLOOK='Grid.clo'
 * /X1=VAR(jobcat) TITLE='Grade' /Y=VAR(salary) TYPE=SCALE TITLE='Salary in $' /BAR
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Men''s salaries'
      TEMPLATE=["Classic.clo" "Grid.clo"].
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  DATA: salary=col(source(s), name("salary"))
  GUIDE: axis(dim(1), label("Grade"))
  GUIDE: axis(dim(2), label("Salary in $"))
  GUIDE: text.title(label("Salary \"by\" grade"))
  GUIDE: text.subtitle(label("All staff"))
  GUIDE: text.footnote(label("Source: c:\\data\\"))
  ELEMENT: interval(position(summary.mean(jobcat*salary)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Counts' /CHARTLOOK='none' /X1=VAR(jobcat) /BAR /TITLE=''
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Counts'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat=col(source(s), name("jobcat"), unit.category())
  GUIDE: axis(dim(1), label("jobcat"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(jobcat)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(Job.Cat) /Y=VAR(@salary) TYPE=SCALE /BAR(MEAN)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=Job.Cat @salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: Job_Cat=col(source(s), name("Job.Cat"), unit.category())
  DATA: v_salary=col(source(s), name("@salary"))
  GUIDE: axis(dim(1), label("Job.Cat"))
  GUIDE: axis(dim(2), label("Mean @salary"))
  ELEMENT: interval(position(summary.mean(Job_Cat*v_salary)))
END GPL.
COMMENT -- End GGRAPH command.
