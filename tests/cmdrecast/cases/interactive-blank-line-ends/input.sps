* Tables of the household survey
* Education module: tables ED.1 to ED.3

get file = "hh.sav"

variable label fifth "Percent in 4th grade last year who are in 5th grade this year"
	
sort cases by HH1 HH2

tables
  /observation = fifth
  /table = HH7 + HH6 by fifth
  /statistics = mean(fifth (F5.1) 'Percent')

compute total = 1
  
DEFINE !edtable (v = !TOKENS(1))

TABLES /TABLE = !v BY HH6

  /STATISTICS COUNT.

!ENDDEFINE

!edtable v = fifth.
igraph /x1 = var(HH6) type = categorical /y = $count /bar

save outfile = "ed.sav"
