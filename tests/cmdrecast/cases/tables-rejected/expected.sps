DATA LIST FREE / a b.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 *  /TABLE a BY b
 *  /TITLE x
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 4.
*****Unable to parse the syntax of the TITLE subcommand.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FORMAT ZERO /TABLE a
 *b /MISSING INCLUDE
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 6, column 1.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
