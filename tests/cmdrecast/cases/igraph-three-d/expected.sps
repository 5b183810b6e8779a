COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='3-D Scatterplot' /X1 = VAR(salbegin) TYPE = SCALE /Y = VAR(salary) TYPE = SCALE
 * /X2 = VAR(educ) TYPE = SCALE /COORDINATE = THREE /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0
 * /CHARTLOOK='NONE' /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH 3-D charts can't be converted: rewrite this one as a 2-D chart, or with GGRAPH by hand.
COMMENT -- End GGRAPH command.
FREQ salary.
