* Customer survey 2009: weekly tables and charts.
* Written by the analysis team; last change 12.03.2009.
SET PRINTBACK=ON MPRINT=OFF.
GET FILE='C:\data\survey2009.sav'.
DEFINE !weekly (var = !TOKENS(1))
FREQUENCIES VARIABLES=!var
  /ORDER=ANALYSIS.
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *tables /table = !var by region */
/*  *  /statistics = count (!var (F5.0)) cpct (!var (PCT6.1)) */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !var[C][COUNT,F5.0,TABLEPCT.VALIDN,PCT6.1] BY region[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
/* COMMENT -- End CTABLES command. */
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
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY income[S][MEAN,'Average income' ,COMMA8.0]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /FTOTAL = total 'All regions'
 *  /TABLE = region + total BY q1_num
 *  /STATISTICS = COUNT CPCT(q1_num (PCT5.1) 'Percent': region)
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY q1_num[C][COUNT,ROWPCT.VALIDN,'Percent',PCT5.1]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=REGION TOTAL=YES POSITION=AFTER LABEL='All regions'
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /VIEWNAME='Scatterplot' /X1 = VAR(income) TYPE = SCALE
 *  /Y = VAR(q1_num) TYPE = SCALE
 *  /COORDINATE = VERTICAL /FITLINE METHOD = REGRESSION LINEAR LINE = TOTAL SPIKE=OFF
 *  /CHARTLOOK='NONE' /SCATTER COINCIDENT = NONE
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=income q1_num
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Scatterplot'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: income=col(source(s), name("income"))
  DATA: q1_num=col(source(s), name("q1_num"))
  GUIDE: axis(dim(1), label("income"))
  GUIDE: axis(dim(2), label("q1_num"))
  ELEMENT: point(position(income*q1_num))
  ELEMENT: line(position(smooth.linear(income*q1_num)))
END GPL.
COMMENT -- End GGRAPH command.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *IGRAPH /X1=VAR(income) TYPE=SCALE /Y=$count
 *  /TITLE='Income distribution' /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL AUTO
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=income
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: income=col(source(s), name("income"))
  GUIDE: axis(dim(1), label("income"))
  GUIDE: axis(dim(2), label("Count"))
  GUIDE: text.title(label("Income distribution"))
  ELEMENT: interval(position(summary.count(bin.rect(income))))
  ELEMENT: line(position(density.normal(income)))
END GPL.
COMMENT -- End GGRAPH command.
!weekly var=q1_num.
SAVE OUTFILE='C:\data\survey2009_recoded.sav'.
* Ausgabe f�r den Vorstand.
