COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 *  /OBSERVATION salary
 *  /FTOTAL tot 'All regions'/TABLE region + tot BY sex > salary
 *  /STATISTICS MEAN(salary) COUNT
 *  /TITLE 'Salaries'
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C]>salary[S][MEAN,COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=REGION TOTAL=YES POSITION=AFTER LABEL='All regions'
  /SLABELS POSITION=COLUMN
  /TITLES TITLE='Salaries'.
COMMENT -- End CTABLES command.
