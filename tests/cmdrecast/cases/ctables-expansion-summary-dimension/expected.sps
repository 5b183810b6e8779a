COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE region BY sex > (agecat + educ) /STATISTICS COUNT
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C]>agecat[C][COUNT]+sex[C]>educ[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
