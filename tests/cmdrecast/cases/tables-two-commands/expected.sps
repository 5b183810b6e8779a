COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /BOXCHARS x
 * /TABLE a b
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 2, column 11.
*****Invalid TABLES command syntax.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 * /MISSING=maybe /TABLE c
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 3.
*****Unable to parse the syntax of the MISSING subcommand.
COMMENT -- End CTABLES command.
