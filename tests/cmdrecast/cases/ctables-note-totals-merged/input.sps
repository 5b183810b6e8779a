TABLES
  /PTOTAL = t2 ''
  /FTOTAL = t3 ''
  /TABLE = hl4 + hh6 BY t2 + melevel + t3
  /STATISTICS
	CPCT(melevel (PCT6.1) '%' : hl4 hh6)
	COUNT(melevel (F5.0) 'n')
	COUNT(t2 (F5.0) '次數')
	CPCT(t3 (PCT6.1) 'Col%')
  /TITLE "表 2.1 教育程度".
TABLES /FTOTAL t1 'Total' t4 'All' /TABLE region + t1 BY sex + t4 BY region + t4.
