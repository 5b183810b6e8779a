GET FILE='ch2.sav'.
TABLES
  /PTOTAL = t2 ''
  /FTOTAL = t3 ''
  /TABLE = hl4 BY t2 + melevel + t3
  /STATISTICS
	CPCT(melevel (PCT6.1) '%' : hl4)
	COUNT(melevel (F5.0) 'n')
	COUNT(t2 (F5.0) '次數')
	CPCT(t3 (PCT6.1) 'Col%').
TABLES /TABLE hl4 BY melevel /STATISTICS COUNT.
