compute x = 1. /* set x */
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE=x BY y
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE x[C] BY y[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMPUTE SS1 = ((SD(A1 TO A4))**2)*(N1-1) . /* SD is sqrt(SS/(N-1)) */
COMPARE DATASETS /COMPDATASET='b.sav' /VARIABLES=ALL.
COM it's still a comment
on two lines.
comment.
FREQ x.
