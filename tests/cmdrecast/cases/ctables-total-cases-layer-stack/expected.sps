COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = nviolent punish minor ppunish
 *  /ftotal = tot "Total" tot2 "Number of children age 2-14 years"
 *  /table = hl4 + hh6 + cage + melevel + tot by layer > (nviolent + punish + minor) + ppunish + tot2
 *  /statistics
 *	mean(nviolent (f5.1) '' punish (f5.1) '' minor (f5.1) '' ppunish (f5.1) '')
 *	validn(tot2 (f5.0) '')
 *  /title "Table CP.3: Child discipline" +
 *	"Percentage of children age 2-14 years by child disciplining methods "+
 *	"experienced during the last one month, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable tot2 has become the number of cases (TOTALN) of ppunish.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C]+hh6[C]+cage[C]+melevel[C] BY layer[C]>nviolent[S][MEAN,'' ,F5.1]
  +layer[C]>punish[S][MEAN,'' ,F5.1]+layer[C]>minor[S][MEAN,'' ,F5.1]+ppunish[S]
  [MEAN,'',F5.1,TOTALN,"Number of children age 2-14 years",F5.0]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=MELEVEL TOTAL=YES POSITION=AFTER LABEL="Total" 
  /SLABELS POSITION=COLUMN
  /TITLES TITLE=
  "Table CP.3: Child discipline" +
	"Percentage of children age 2-14 years by child disciplining methods "+
	"experienced during the last one month, Country, Year".
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = ppunish
 *  /ptotal = tot0 "Number of children age 2-14 years"
 *  /ftotal = tot "Total"
 *  /table = hl4 + hh6 + tot by tot0 + ppunish
 *  /statistics
 *	mean(ppunish (f5.1) '')
 *  /title "Table CP.4: Attitudes toward physical punishment" +
 *	"Percentage of mothers who believe that a child needs to be physically "+
 *	"punished, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Total variable tot0 has become the number of cases (TOTALN) of ppunish.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE hl4[C]+hh6[C] BY ppunish[S][TOTALN,"Number of children age 2-14 years",
  MEAN,'',F5.1]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=HH6 TOTAL=YES POSITION=AFTER LABEL="Total"
  /SLABELS POSITION=COLUMN
  /TITLES TITLE=
  "Table CP.4: Attitudes toward physical punishment" +
	"Percentage of mothers who believe that a child needs to be physically "+
	"punished, Country, Year".
COMMENT -- End CTABLES command.
