COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = ha2a ha2b
 *  /table = total + hh6 by ha2a + ha2b
 *  /statistics = mean(ha2a (f5.1) 'Percent') mean(ha2b (f5.1) 'Percent')
 *  /title
 *    "Table HA.2: Identifying misconceptions about HIV/AIDS"
 *		"Percentage of women aged 15-49 years who correctly identify "+
 *		"misconceptions about HIV/AIDS, Country, Year"
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE total[C]+hh6[C] BY ha2a[S][MEAN,'Percent',F5.1]+ha2b[S][
  MEAN,'Percent',F5.1]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN
  /TITLES TITLE="Table HA.2: Identifying misconceptions about HIV/AIDS"
  "Percentage of women aged 15-49 years who correctly identify "+
		"misconceptions about HIV/AIDS, Country, Year".
COMMENT -- End CTABLES command.
