GET FILE="survey.sav".
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = region BY q1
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
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE = region BY q1
 *  /STATISTICS MEAN(nosuch(
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 4, column 4.
*****Unable to parse the syntax of the STATISTICS subcommand.
COMMENT -- End CTABLES command.

COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /NOPE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH syntax is not valid, and can't be converted!.
COMMENT -- End GGRAPH command.
FREQ q1.
