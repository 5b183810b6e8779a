* Customer survey 2009: weekly tables and charts.
* Written by the analysis team; last change 12.03.2009.
SET PRINTBACK=ON MPRINT=OFF.
GET FILE='C:\data\survey2009.sav'.
DEFINE !weekly (var = !TOKENS(1))
FREQUENCIES VARIABLES=!var
  /ORDER=ANALYSIS.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables /table = !var by region
 *  /statistics = count (!var (F5.0)) cpct (!var (PCT6.1))
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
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
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES
 *  /OBSERVATION = income
 *  /TABLE = region BY income
 *  /STATISTICS = MEAN(income 'Average income' (COMMA8.0))
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL = total 'All regions'
 *  /TABLE = region + total BY q1_num
 *  /STATISTICS = COUNT CPCT((PCT5.1) region)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(income) TYPE = SCALE
 *  /Y = VAR(q1_num) TYPE = SCALE
 *  /COORDINATE = VERTICAL /FITLINE METHOD = REGRESSION LINEAR LINE = TOTAL SPIKE=OFF
 *  /CHARTLOOK='NONE' /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH syntax is not valid, and can't be converted!.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(income) TYPE=SCALE /Y=$count
 *  /TITLE='Income distribution' /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL AUTO
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
*IGRAPH syntax is not valid, and can't be converted!.
COMMENT -- End GGRAPH command.
!weekly var=q1_num.
SAVE OUTFILE='C:\data\survey2009_recoded.sav'.
* Ausgabe f�r den Vorstand.
