COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /OBSERVATION salary
 *  /TABLE region BY sex > salary
 *  /STATISTICS MEAN(salary)
 *  /SORT region (MEAN(salary)) region (CPCT) sex
 *  /SORT ASCENDING zzz
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C]>salary[S][MEAN]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN
  /CATEGORIES VAR=region ORDER=D KEY=MEAN(salary)
  /CATEGORIES VAR=region ORDER=D KEY=COUNT(salary)
  /CATEGORIES VAR=sex ORDER=D KEY=COUNT.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP prob p1 p2 /TABLE region BY prob /SORT ASC prob region (CPCT) region (COUNT(prob))
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$prob VARIABLES=p1 p2.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY $prob[RESPONSES]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO
  /CATEGORIES VAR=$prob ORDER=A KEY=COUNT
  /CATEGORIES VAR=region ORDER=A KEY=COUNT($prob)
  /CATEGORIES VAR=region ORDER=A KEY=COUNT($prob).
COMMENT -- End CTABLES command.
