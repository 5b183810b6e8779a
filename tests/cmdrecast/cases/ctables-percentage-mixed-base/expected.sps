COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE sex + agecat BY region /STATISTICS CPCT(region 'Percent': sex)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C]+agecat[C] BY region[C][ROWPCT.VALIDN,'Percent',
  LAYERPCT.VALIDN,'Percent']
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
