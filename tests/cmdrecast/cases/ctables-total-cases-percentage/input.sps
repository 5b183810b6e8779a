tables
  /observation = ecep
  /ftotal = tot1 "Total" tot2 "Number of children age 36-59 months"
  /tables = hl3 + hi7 + hi6 + agerange + melevel + tot1 by ecep + tot2
  /statistics
	mean(ecep (f5.1) '')
	cpct(tot2 (f5.1) '')
  /title "Table LN.1: Early childhood education" +
	"Percentage of children age 36-59 months who are attending an early childhood "+
	"education programme, Country, Year".
