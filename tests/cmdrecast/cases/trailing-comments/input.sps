SET Printback=On .  /* Syntax commands are displayed in output log. */
GET FILE='hh.sav'.	/* household file
TABLES /TABLE = HH6 BY HH7.  /* table HH.1 */
FREQ x /* unclosed at the end of a command without a period

* a comment. 
DESC y.
