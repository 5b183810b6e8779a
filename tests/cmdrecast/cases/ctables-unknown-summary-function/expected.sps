COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE sex BY region /STATISTICS COUNT GeoMean
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 1, column 47.
*****Unrecognized summary function GeoMean.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /BOXCHARS x /TABLE sex /STATISTICS MEAN(age) HARMONIC(age)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 2, column 53.
*****Unrecognized summary function HARMONIC.
COMMENT -- End CTABLES command.
