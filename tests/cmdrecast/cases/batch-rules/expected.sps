DATA LIST FREE / x y.
FREQ x.
  /ORDER=ANALYSIS.
+DESC y.
-TITLE 'a.b'.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables /table=x by y
 *  /statistics=count
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE x[C] BY y[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
BEGIN DATA
1 2

END DATA.
