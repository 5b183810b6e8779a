* Tables of the household survey
* Education module: tables ED.1 to ED.3.
get file = "hh.sav".
variable label fifth "Percent in 4th grade last year who are in 5th grade this year".
sort cases by HH1 HH2.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *tables
 *  /observation = fifth
 *  /table = HH7 + HH6 by fifth
 *  /statistics = mean(fifth (F5.1) 'Percent')
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE HH7[C]+HH6[C] BY fifth[S][MEAN,'Percent',F5.1]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
compute total = 1.
DEFINE !edtable (v = !TOKENS(1))
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /TABLE = !v BY HH6 */
/*  * */
/*  *  /STATISTICS COUNT */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !v[C] BY HH6[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.
!edtable v = fifth.
COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.
 *igraph /x1 = var(HH6) type = categorical /y = $count /bar
 *.
COMMENT -- End commenting out IGRAPH command.
COMMENT -- Begin GGRAPH command.
GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=HH6
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: HH6=col(source(s), name("HH6"), unit.category())
  GUIDE: axis(dim(1), label("HH6"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(summary.count(HH6)))
END GPL.
COMMENT -- End GGRAPH command.
save outfile = "ed.sav".
