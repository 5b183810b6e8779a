COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 *  /PTOTAL = t2 ''
 *  /FTOTAL = t3 ''
 *  /TABLE = hl4 + hh6 BY t2 + melevel + t3
 *  /STATISTICS
 *	CPCT(melevel (PCT6.1) '%' : hl4 hh6)
 *	COUNT(melevel (F5.0) 'n')
 *	COUNT(t2 (F5.0) '次數')
 *	CPCT(t3 (PCT6.1) 'Col%')
 *  /TITLE "表 2.1 教育程度"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Totals t2 and t3 of melevel have become one total after it: the label and the statistics of t2 are not shown.
*****Total t3 of melevel shows the statistics asked for melevel as well as its own.
*****Statistic COUNT(t2) is not shown in the converted table.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C]+hh6[C] BY melevel[C][ROWPCT.VALIDN,'%' ,PCT6.1,COUNT,'n',F5.0,
  TOTALS[ROWPCT.VALIDN,'%' ,PCT6.1,COUNT,'n',F5.0,
  TABLEPCT.VALIDN,'Col%',PCT6.1]]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=MELEVEL TOTAL=YES POSITION=AFTER LABEL=''
  /SLABELS POSITION=COLUMN
  /TITLES TITLE="表 2.1 教育程度".
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL t1 'Total' t4 'All' /TABLE region + t1 BY sex + t4 BY region + t4
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Totals t1 and t4 of region have become one total after it: the label and the statistics of t1 are not shown.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C] BY region[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=REGION SEX TOTAL=YES POSITION=AFTER LABEL='All' 
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
