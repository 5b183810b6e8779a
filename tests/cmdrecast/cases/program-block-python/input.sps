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

TABLES /TABLE=region BY q1.
