IGRAPH /X1=VAR(salary) TYPE=SCALE /Y=$count /PANEL VAR(gender) /HISTOGRAM CURVE=ON.
IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /PANEL VAR(gender minority) /BAR(MEAN).
IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /PANEL=VAR(gender) VAR(minority)
 /SCATTER /CATORDER VAR(minority) (DESCENDING).
IGRAPH /X1=VAR(jobcat) /PANEL VAR(gender) /LINE.
