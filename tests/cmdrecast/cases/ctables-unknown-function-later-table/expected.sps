COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE a BY b /STATISTICS COUNT
 *  /TABLE c BY d /STATISTICS COUNT GEOMEAN
 *  /TABLE e
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 2, column 35.
*****Unrecognized summary function GEOMEAN.
COMMENT -- End CTABLES command.
