GGRAPH
  /GRAPHDATASET NAME="graphdataset" VARIABLES=region COUNT()[name="COUNT"]
  /GRAPHSPEC SOURCE=INLINE.
BEGIN GPL
  SOURCE: s=userSource(id("graphdataset"))

  DATA: region=col(source(s), name("region"), unit.category())
  DATA: COUNT=col(source(s), name("COUNT"))
	GUIDE: text.title(label("Don't know by region"))
  ELEMENT: interval(position(region*COUNT))
END GPL.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE=region BY q1
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY q1[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
