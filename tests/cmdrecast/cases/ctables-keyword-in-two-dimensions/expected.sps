COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE a + (STATISTICS) BY b
 *  BY c > (STATISTICS) /STATISTICS COUNT
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 2, column 11.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE (LABELS) + a BY b + (LAB)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 3, column 36.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
