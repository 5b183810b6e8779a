tables
  /ftotal = tot1 "합계" tot2 "사례 수"
  /table = hl4 + tot1 by windex5 + tot2
  /statistics
	cpct(windex5 (f5.1) '' : hl4)
	count(tot2 (f5.0) '').
tables
  /observation = salary
  /ptotal = tot0 "All"
  /ftotal = tot
  /table = tot0 + (hl4 > hh6) by (salary > region > sex) + tot.
tables /ptotal = p2 p3 /table = region by p2 + p3 + sex.
tables /ftotal = tot 'Total' /table = region by tot.
tables
  /observation = age income
  /table = region by income
  /statistics mean(income) mean(age '平均年齡') count(region).
