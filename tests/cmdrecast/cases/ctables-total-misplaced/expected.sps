COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL tot /TABLE tot + region
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 1, column 27.
*****Following total tot on a TABLE subcommand does not follow anything.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL tot /TABLE region > tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 2, column 36.
*****Total variable tot does not stack with anything.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /OBSERVATION salary /FTOTAL tot
 *  /TABLE salary + tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable tot has become the number of cases (TOTALN) of salary.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE salary[S][MEAN,TOTALN,"TOT"]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /PTOTAL pre /TABLE region + Pre
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 5, column 36.
*****Preceding total Pre on a TABLE subcommand does not precede anything.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /OBSERVATION salary age /FTOTAL tot /TABLE (salary > age) + tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 6, column 61.
*****Total variable wrongly associates with age on TABLE subcommand.
COMMENT -- End CTABLES command.
