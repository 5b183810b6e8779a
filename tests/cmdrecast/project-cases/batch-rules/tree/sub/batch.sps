DATA LIST FREE / x y
FREQ x.
  /ORDER=ANALYSIS.
+DESC y
-TITLE 'a.b'
tables /table=x by y
  /statistics=count
BEGIN DATA
1 2

END DATA
