COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES x BY y
 *  /MISSING=INCLUDE
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
FREQ x.
