IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) /BAR(MEAN).
IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(NLT).
IGRAPH /X1=VAR(jobcat) /HISTOGRAM.
IGRAPH /X1=VAR(jobcat) /PIE /BAR.
IGRAPH /X1=VAR(jobcat) /SCALERANGE=VAR(jobcat) MIN=0 /BAR.
FREQ jobcat.
