IGRAPH /VIEWNAME='Men''s salaries' /TITLE='Salary "by" grade' /SUBTITLE='All staff'
 /CAPTION='Source: c:\data\' /CHARTLOOK='Classic.clo' /CHARTLOOK='Grid.clo'
 /X1=VAR(jobcat) TITLE='Grade' /Y=VAR(salary) TYPE=SCALE TITLE='Salary in $' /BAR.
IGRAPH /VIEWNAME='Counts' /CHARTLOOK='none' /X1=VAR(jobcat) /BAR /TITLE=''.
IGRAPH /X1=VAR(Job.Cat) /Y=VAR(@salary) TYPE=SCALE /BAR(MEAN).
