COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = salary
 *  /ftotal = tot
 *  /table = sex by salary + tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable tot has become the number of cases (TOTALN) of salary.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C] BY salary[S][MEAN,TOTALN,"TOT"]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = salary
 *  /ptotal = n "가구수"
 *  /table = sex + (statistics) by n + salary
 *  /title "표 3: 급여"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable n has become the number of cases (TOTALN) of salary.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C] BY salary[S][TOTALN,"가구수",MEAN]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW
  /TITLES TITLE="표 3: 급여".
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = salary
 *  /table = sex by salary
 *	/title "Table 4: one statistic a cell keeps its hidden labels"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE sex[C] BY salary[S]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO
  /TITLES TITLE="Table 4: one statistic a cell keeps its hidden labels".
COMMENT -- End CTABLES command.
