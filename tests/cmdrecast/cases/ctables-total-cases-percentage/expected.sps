COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = ecep
 *  /ftotal = tot1 "Total" tot2 "Number of children age 36-59 months"
 *  /tables = hl3 + hi7 + hi6 + agerange + melevel + tot1 by ecep + tot2
 *  /statistics
 *	mean(ecep (f5.1) '')
 *	cpct(tot2 (f5.1) '')
 *  /title "Table LN.1: Early childhood education" +
 *	"Percentage of children age 36-59 months who are attending an early childhood "+
 *	"education programme, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 67.
*****Total variable tot2 stacks with a scale variable.
COMMENT -- End CTABLES command.
