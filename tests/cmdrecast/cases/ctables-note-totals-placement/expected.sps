COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /ftotal = tot1 "합계" tot2 "사례 수"
 *  /table = hl4 + tot1 by windex5 + tot2
 *  /statistics
 *	cpct(windex5 (f5.1) '' : hl4)
 *	count(tot2 (f5.0) '')
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total tot2 of windex5 shows the statistics asked for windex5 as well as its own.
*****Total tot1 of hl4 shows the TOTALS statistics of windex5, which were asked for total tot2.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C] BY windex5[C][ROWPCT.VALIDN,'' ,F5.1,TOTALS[
  ROWPCT.VALIDN,'' ,F5.1,COUNT,'',F5.0]]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=HL4 TOTAL=YES POSITION=AFTER LABEL="합계" 
  /CATEGORIES VAR=WINDEX5 TOTAL=YES POSITION=AFTER LABEL="사례 수"
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = salary
 *  /ptotal = tot0 "All"
 *  /ftotal = tot
 *  /table = tot0 + (hl4 > hh6) by (salary > region > sex) + tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total tot0 of the nest hl4 > hh6 has become a total of hl4, with the categories of hh6 under it.
*****Total tot of the nest region > sex has become a total of region, with the categories of sex under it.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C]>hh6[C] BY salary[S]>region[C]>sex[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=HL4 TOTAL=YES POSITION=BEFORE LABEL="All"
  /CATEGORIES VAR=REGION TOTAL=YES POSITION=AFTER LABEL="TOT"
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables /ptotal = p2 p3 /table = region by p2 + p3 + sex
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total p2 stands next to total p3 and is not shown.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY sex[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=SEX TOTAL=YES POSITION=BEFORE LABEL="P3"
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables /ftotal = tot 'Total' /table = region by tot
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total tot was the whole column dimension: that dimension and the total's label are not shown.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = age income
 *  /table = region by income
 *  /statistics mean(income) mean(age '平均年齡') count(region)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Statistic mean(income) is not shown in the converted table.
*****Statistic mean(age) is not shown in the converted table.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C][COUNT] BY income[S]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
COMMENT -- End CTABLES command.
