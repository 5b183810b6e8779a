GET FILE='employees.sav'.
TABLES /TABLE=jobcat BY gender.
IGRAPH /VIEWNAME='Salaries' /X1=VAR(salary) TYPE=SCALE /Y=$count /HISTOGRAM CURVE=ON.
* IGRAPH in a comment stays a comment.
DESCRIPTIVES salary.
