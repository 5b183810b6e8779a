BEGIN PROGRAM PYTHON3.
# don't touch: the helpers below feed the survey tables
import spss

tables = ["region", "q1"]

syntax = """
FREQUENCIES VARIABLES=region.

DESCRIPTIVES q1.
"""
def run():
	spss.Submit(syntax)
	
run()
END PROGRAM.

TABLES /TABLE=region BY q1.
