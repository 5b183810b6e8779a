FREQ a.

COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = r BY q
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE r[C] BY q[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.

*****Error while tokenizing input syntax file. Line 5, column 15.
*****Literal unclosed at the end of a line or command.
  TITLE "open.
TABLES /TABLE = s BY t.
FREQ b
