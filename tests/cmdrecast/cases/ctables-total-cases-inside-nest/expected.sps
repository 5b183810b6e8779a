COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = noparent oneboth
 *  /ftotal = tot1 "Total" tot2 "Number of children age 0-17 years"
 *  /table = hl4 + agegroup + windex5 + tot1 by status1 > (status + tot1 + noparent + oneboth + tot2)
 *  /statistics
 *	cpct(status (f5.1) '' :status1)
 *	mean(noparent (f5.1) '' oneboth (f5.1) '')
 *  /title "Table CP.9: Children's living arrangements and orphanhood" +
 *	"Percent distribution of children age 0-17 years according to living "+
 *	"arrangements, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 95.
*****Total variable tot2 stacks with a scale variable.
COMMENT -- End CTABLES command.
