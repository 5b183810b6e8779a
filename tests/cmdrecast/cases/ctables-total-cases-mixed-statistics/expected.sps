COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = wa2 wa3 ha2 ha3 misshw
 *  /ftotal = tot "Total" tot2 "Number of women age 15-49 years"
 *  /table = hh6 + hh7 + wage + welevel + windex5 + tot by wa2 + wa3 + ha2 + ha3 + misshw + tot2
 *  /statistics
 *	mean(wa2 (f5.1) '' wa3 (f5.1) '' ha2 (f5.1) '' ha3 (f5.1) '')
 *	mean(misshw (f5.1) '')
 *	count(tot2 (f5.0) '') sum(tot2 (f5.0) '')
 *  /title "Table HA.6: Accepting attitudes towards people living with HIV" +
 *	"Percentage of women age 15-49 years who have heard of AIDS and express "+
 *	"accepting attitudes towards people living with HIV, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 91.
*****Total variable tot2 stacks with a scale variable.
COMMENT -- End CTABLES command.
