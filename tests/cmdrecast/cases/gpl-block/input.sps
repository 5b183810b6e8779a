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
TABLES /TABLE=region BY q1.
