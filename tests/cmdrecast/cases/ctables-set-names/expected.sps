COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP $prob a b /MRGROUP prob c d /MDGROUP problems e f (1)
 *  /TABLE $prob + prob + problems
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$prob VARIABLES=a b
  /MCGROUP NAME=$prob VARIABLES=c d
  /MDGROUP NAME=$problem VARIABLES=e f VALUE=1.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE $prob[RESPONSES]+$prob[RESPONSES]+$problem[RESPONSES]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
