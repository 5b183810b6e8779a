tables
  /observation = nviolent punish minor ppunish
  /ftotal = tot "Total" tot2 "Number of children age 2-14 years"
  /table = hl4 + hh6 + cage + melevel + tot by layer > (nviolent + punish + minor) + ppunish + tot2
  /statistics
	mean(nviolent (f5.1) '' punish (f5.1) '' minor (f5.1) '' ppunish (f5.1) '')
	validn(tot2 (f5.0) '')
  /title "Table CP.3: Child discipline" +
	"Percentage of children age 2-14 years by child disciplining methods "+
	"experienced during the last one month, Country, Year".

tables
  /observation = ppunish
  /ptotal = tot0 "Number of children age 2-14 years"
  /ftotal = tot "Total"
  /table = hl4 + hh6 + tot by tot0 + ppunish
  /statistics
	mean(ppunish (f5.1) '')
  /title "Table CP.4: Attitudes toward physical punishment" +
	"Percentage of mothers who believe that a child needs to be physically "+
	"punished, Country, Year".
