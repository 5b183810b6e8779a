* Customer survey 2009: weekly tables and charts.
* Written by the analysis team; last change 12.03.2009.

SET PRINTBACK=ON MPRINT=OFF.
GET FILE='C:\data\survey2009.sav'.

DEFINE !weekly (var = !TOKENS(1))
FREQUENCIES VARIABLES=!var
  /ORDER=ANALYSIS.
tables /table = !var by region
  /statistics = count (!var (F5.0)) cpct (!var (PCT6.1)).
!ENDDEFINE.

/* Recode the Korean and German answers */
RECODE q1 ('네'=1) ('아니오'=0) INTO q1_num.
VARIABLE LABELS q1_num 'Zufriedenheit (Größe ''groß'')'.
compute total = sum(q1_num, q2, q3).  /* row total
EXECUTE.

DATA LIST FREE / id region income.
BEGIN DATA
1 1 1200.50
2 2 'n/a'

3 1 980.
END DATA.

TABLES
  /OBSERVATION = income
  /TABLE = region BY income
  /STATISTICS = MEAN(income 'Average income' (COMMA8.0)).

TABLES /FTOTAL = total 'All regions'
  /TABLE = region + total BY q1_num
  /STATISTICS = COUNT CPCT(q1_num (PCT5.1) 'Percent': region).

IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(income) TYPE = SCALE
  /Y = VAR(q1_num) TYPE = SCALE
  /COORDINATE = VERTICAL /FITLINE METHOD = REGRESSION LINEAR LINE = TOTAL SPIKE=OFF
  /CHARTLOOK='NONE' /SCATTER COINCIDENT = NONE.

IGRAPH /X1=VAR(income) TYPE=SCALE /Y=$count
  /TITLE='Income distribution' /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL AUTO.

!weekly var=q1_num.

SAVE OUTFILE='C:\data\survey2009_recoded.sav'.
* Ausgabe f�r den Vorstand.
