tables
  /observation = ecep
  /ftotal = tot1 "합계" tot2 "Number of children"
  /tables = hl3 + melevel + tot1 by ecep + tot2
  /statistics
	mean(ecep (f5.1) '')
	validn(tot2 (f5.0) '').
