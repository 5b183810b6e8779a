GET FILE "survey.sav".

* Tables by region.
TABLES /TABLE = region BY q1
  /STATISTICS = COUNT.   /* by region */

FREQ q1
   
IGRAPH /X1=VAR(a) /BAR.
	DESC b.