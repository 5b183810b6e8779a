* survey tables as written years ago.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables obs= income age
 * /ftotal= tot 'All'
 * /pto=pre 'Everyone'
 * /table= pre + region + tot by sex > income
 * /sta= mean(income 'Mean income' (comma8.0)) validn(income (f5.1)) sum(income)
 * /title='Income by region'/caption='Source: panel'
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Totals pre and tot of region have become one total after it: the label and the statistics of pre are not shown.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C]>income[S][MEAN,'Mean income' ,COMMA8.0,VALIDN,F5.1,
  SUM]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=REGION TOTAL=YES POSITION=AFTER LABEL='All'
  /SLABELS POSITION=COLUMN
  /TITLES TITLE='Income by region' CAPTION='Source: panel'.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 *  /GBASE=CASES
 *  /MRGROUP=probs 'Problems' prob1 TO prob5
 *  /TABLE=probs + (STATISTICS) BY sex + agecat
 *  /STATISTICS=UNW COUNT CPCT(sex 'Col %' (PCT6.1): sex) count(sex (NEQUAL5.0))
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$probs LABEL='Problems'  VARIABLES=prob1 TO prob5.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE $probs BY sex[C][UCOUNT,COLPCT.VALIDN,'Col %' ,PCT6.1,COUNT,NEQUAL5.0]+
  agecat[C][UCOUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tab /obs age /tab region /stat mean(age) median(age)  / foo bar
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Obsolete subcommand FOOTNOTE has been ignored.
*****Statistic mean(age) is not shown in the converted table.
*****Statistic median(age) is not shown in the converted table.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
COMMENT -- End CTABLES command.
