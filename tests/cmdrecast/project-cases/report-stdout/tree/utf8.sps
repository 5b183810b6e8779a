* Grafik für Umsatz.
IGRAPH /VIEWNAME='Umsätze' /X1=VAR(region) TYPE=CATEGORICAL /Y=$count /BAR.
