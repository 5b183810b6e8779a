SET Printback=On .  /* Syntax commands are displayed in output log. */
GET FILE='hh.sav'.	/* household file
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = HH6 BY HH7  /* table HH.1 */
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE HH6[C] BY HH7[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
FREQ x /* unclosed at the end of a command without a period */.
* a comment.
DESC y.
