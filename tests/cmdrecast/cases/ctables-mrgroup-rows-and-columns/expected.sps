COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP prob 'Problems' p1 p2 p3 /TABLE prob BY sex
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$prob LABEL='Problems'  VARIABLES=p1 p2 p3.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE $prob BY sex[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP prob 'Problems' p1 p2 p3 /TABLE sex BY prob
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$prob LABEL='Problems'  VARIABLES=p1 p2 p3.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C] BY $prob[RESPONSES]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
