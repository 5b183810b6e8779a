COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /OBSERVATION income /TABLE sex > (agecat + educ) BY income /STATISTICS MEAN
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C]>(agecat[C]+educ[C]) BY income[S][MEAN]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
