tables
  /observation = salary
  /ftotal = tot
  /table = sex by salary + tot.

tables
  /observation = salary
  /ptotal = n "가구수"
  /table = sex + (statistics) by n + salary
  /title "표 3: 급여".

tables
  /observation = salary
  /table = sex by salary
	/title "Table 4: one statistic a cell keeps its hidden labels".
