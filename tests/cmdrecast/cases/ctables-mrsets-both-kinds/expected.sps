COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP prob 'Problems' p1 p2 p3 /MDGROUP news item1 TO item5 (1)
 *  /MDGROUP likes 'Likes'l1 l2 ('Y') /TABLE prob BY news BY likes
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$prob LABEL='Problems'  VARIABLES=p1 p2 p3
  /MDGROUP NAME=$news VARIABLES=item1 TO item5 VALUE=1
  /MDGROUP NAME=$likes LABEL='Likes' VARIABLES=l1 l2 VALUE='Y'.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE $prob BY $news[RESPONSES] BY $likes
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
