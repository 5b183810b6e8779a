COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = noparent oneboth
 *  /ftotal = tot1 "Total" tot2 "Number of children age 0-17 years"
 *  /table = hl4 + agegroup + windex5 + tot1 by status1 > status + tot1 + noparent + oneboth + tot2
 *  /statistics
 *	cpct(status (f5.1) '' :status1)
 *	mean(noparent (f5.1) '' oneboth (f5.1) '')
 *  /title "Table CP.9: Children's living arrangements and orphanhood" +
 *	"Percent distribution of children age 0-17 years according to living "+
 *	"arrangements, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total tot1 of the nest status1 > status has become a total of status1, with the categories of status under it.
*****Total variable tot2 has become the number of cases (TOTALN) of oneboth.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C]+agegroup[C]+windex5[C] BY status1[C]>status[C][
  COLPCT.VALIDN,'' ,F5.1]+noparent[S][MEAN,'' ,F5.1]+oneboth[S][MEAN,'',F5.1,
  TOTALN,"Number of children age 0-17 years"]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=STATUS1 WINDEX5 TOTAL=YES POSITION=AFTER LABEL="Total" 
  /SLABELS POSITION=COLUMN
  /TITLES TITLE=
  "Table CP.9: Children's living arrangements and orphanhood" +
	"Percent distribution of children age 0-17 years according to living "+
	"arrangements, Country, Year".
COMMENT -- End CTABLES command.
