COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = ecep
 *  /ftotal = tot1 "Total" tot2 "Number of children age 36-59 months"
 *  /tables = hl3 + hi7 + hi6 + agerange + melevel + tot1 by ecep + tot2
 *  /statistics
 *	mean(ecep (f5.1) '')
 *	validn(tot2 (f5.0) '')
 *  /title "Table LN.1: Early childhood education" +
 *	"Percentage of children age 36-59 months who are attending an early childhood "+
 *	"education programme, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable tot2 has become the number of cases (TOTALN) of ecep.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl3[C]+hi7[C]+hi6[C]+agerange[C]+melevel[C] BY ecep[S][MEAN,'',F5.1,
  TOTALN,"Number of children age 36-59 months",F5.0]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=MELEVEL TOTAL=YES POSITION=AFTER LABEL="Total" 
  /SLABELS POSITION=COLUMN
  /TITLES TITLE=
  "Table LN.1: Early childhood education" +
	"Percentage of children age 36-59 months who are attending an early childhood "+
	"education programme, Country, Year".
COMMENT -- End CTABLES command.
