COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /OBSERVATION salary /FTOTAL tot /PTOTAL pre 'First'/MRGROUP prob p1 p2
 *  /TABLE (salary > region) + tot BY (a > b) + tot BY pre + c + tot
 *  /TABLE pre + prob + tot BY tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total tot of the nest a > b has become a total of a, with the categories of b under it.
*****Totals pre and tot of c have become one total after it: the label and the statistics of pre are not shown.
*****Totals pre and tot of prob have become one total after it: the label and the statistics of pre are not shown.
*****Total tot was the whole column dimension: that dimension and the total's label are not shown.
MRSETS
  /MCGROUP NAME=$prob VARIABLES=p1 p2.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE salary[S]>region[C] BY a[C]>b[C] BY c[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=A C REGION TOTAL=YES POSITION=AFTER LABEL="TOT"
  /SLABELS VISIBLE=NO
  /TABLE $prob[RESPONSES]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=$PROB TOTAL=YES POSITION=AFTER LABEL="TOT"
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
