DATA LIST FREE / x y.
FREQ x.
  /ORDER=ANALYSIS.
+DESC y.
-TITLE 'a.b'.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables x by y
 *  /statistics=count
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
BEGIN DATA
1 2
END DATA.
