BEGIN PROGRAM PYTHON3.
# don't touch
import os

tables = ["a", "b"]
 indented = 1
END PROGRAM.
GGRAPH
  /GRAPHDATASET NAME="g" VARIABLES=a
  /GRAPHSPEC SOURCE=INLINE
BEGIN GPL
SOURCE: s=userSource(id("g"))

GUIDE: text.title(label("Don't know"))
END GPL
compute x = 1. /* set x */
TABLES /TABLE=a BY b
