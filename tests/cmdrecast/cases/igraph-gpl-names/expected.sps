* Names GPL cannot take as they are: each gets a name of its own beginning with a letter.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Salaries' /X1 = VAR(@salary) TYPE = SCALE /Y = VAR(salary.1) TYPE = SCALE
 * /COLOR = VAR(salary_1) TYPE = CATEGORICAL /PANEL VAR(s) /COORDINATE = VERTICAL
 * /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=@salary salary.1 salary_1 s
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Salaries'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: v_salary=col(source(s), name("@salary"))
  DATA: salary_1_2=col(source(s), name("salary.1"))
  DATA: salary_1=col(source(s), name("salary_1"), unit.category())
  DATA: s_2=col(source(s), name("s"), unit.category())
  GUIDE: axis(dim(1), label("@salary"))
  GUIDE: axis(dim(2), label("salary.1"))
  GUIDE: legend(aesthetic(aesthetic.color), label("salary_1"))
  ELEMENT: point(position(v_salary*salary_1_2*s_2), color.exterior(salary_1))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1 = VAR($casenum) TYPE = SCALE /Y = VAR(V_casenum) TYPE = SCALE /STYLE = VAR(#grp)
 * /SCATTER
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=$casenum V_casenum #grp
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: v_casenum_2=col(source(s), name("$casenum"))
  DATA: V_casenum=col(source(s), name("V_casenum"))
  DATA: v_grp=col(source(s), name("#grp"), unit.category())
  GUIDE: axis(dim(1), label("$casenum"))
  GUIDE: axis(dim(2), label("V_casenum"))
  GUIDE: legend(aesthetic(aesthetic.shape), label("#grp"))
  ELEMENT: point(position(v_casenum_2*V_casenum), shape(v_grp))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1 = VAR(Job.Cat) /Y = VAR(v_salary) TYPE = SCALE /COLOR = VAR(@salary) TYPE = CATEGORICAL
 * /BAR(MEAN)
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=Job.Cat v_salary @salary
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: Job_Cat=col(source(s), name("Job.Cat"), unit.category())
  DATA: v_salary=col(source(s), name("v_salary"))
  DATA: v_salary_2=col(source(s), name("@salary"), unit.category())
  GUIDE: axis(dim(3), label("Job.Cat"))
  GUIDE: axis(dim(2), label("Mean v_salary"))
  GUIDE: legend(aesthetic(aesthetic.color), label("@salary"))
  COORD: rect(dim(1,2), cluster(3))
  ELEMENT: interval.dodge(position(summary.mean(v_salary_2*v_salary*Job_Cat)), color.interior(v_salary_2))
END GPL.
COMMENT -- End GGRAPH command.
