BEGIN PROGRAM PYTHON3.
# don't touch: the helpers below feed the survey tables
import statsbridge

tables = ["region", "q1"]

syntax = """
FREQUENCIES VARIABLES=region.

DESCRIPTIVES q1.
"""
def run():
	statsbridge.Submit(syntax)
	
run()
END PROGRAM.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE=region BY q1
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY q1[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
