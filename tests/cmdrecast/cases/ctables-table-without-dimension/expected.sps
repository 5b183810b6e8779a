COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE a /TABLE (STATISTICS)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 1, column 25.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL tot /TABLE
 *  tot BY (LABELS)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 3, column 3.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
