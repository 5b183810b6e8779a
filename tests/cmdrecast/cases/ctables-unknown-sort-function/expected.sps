COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE region /SORT region (xyz)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 1, column 36.
*****Unrecognized function xyz on SORT subcommand.
COMMENT -- End CTABLES command.
