COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = r BY q /FOO
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES /TABLE r [C] BY q [C].
COMMENT -- End CTABLES command.
