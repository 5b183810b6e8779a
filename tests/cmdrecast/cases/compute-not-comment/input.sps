compute x = 1. /* set x */
TABLES /TABLE=x BY y.
COMPUTE SS1 = ((SD(A1 TO A4))**2)*(N1-1) . /* SD is sqrt(SS/(N-1)) */

COMPARE DATASETS /COMPDATASET='b.sav' /VARIABLES=ALL.
COM it's still a comment
on two lines.
comment. 
FREQ x.
