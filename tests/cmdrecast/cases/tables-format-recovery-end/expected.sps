COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FORMAT MISSING /TABLE a
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
FREQ a.
