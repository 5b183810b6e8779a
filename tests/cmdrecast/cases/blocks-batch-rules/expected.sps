BEGIN PROGRAM PYTHON3.
# don't touch
import os

tables = ["a", "b"]
 indented = 1
END PROGRAM.
GGRAPH
  /GRAPHDATASET NAME="g" VARIABLES=a
  /GRAPHSPEC SOURCE=INLINE.
BEGIN GPL
SOURCE: s=userSource(id("g"))

GUIDE: text.title(label("Don't know"))
END GPL
compute x = 1. /* set x */
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE=a BY b
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE a[C] BY b[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
