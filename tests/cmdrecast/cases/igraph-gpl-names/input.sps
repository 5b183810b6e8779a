* Names GPL cannot take as they are: each gets a name of its own beginning with a letter.
IGRAPH /VIEWNAME='Salaries' /X1 = VAR(@salary) TYPE = SCALE /Y = VAR(salary.1) TYPE = SCALE
 /COLOR = VAR(salary_1) TYPE = CATEGORICAL /PANEL VAR(s) /COORDINATE = VERTICAL
 /SCATTER COINCIDENT = NONE.
IGRAPH /X1 = VAR($casenum) TYPE = SCALE /Y = VAR(V_casenum) TYPE = SCALE /STYLE = VAR(#grp)
 /SCATTER.
IGRAPH /X1 = VAR(Job.Cat) /Y = VAR(v_salary) TYPE = SCALE /COLOR = VAR(@salary) TYPE = CATEGORICAL
 /BAR(MEAN).
