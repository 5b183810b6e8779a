* nothing to convert  


FREQ a

DESC b.	/* note */