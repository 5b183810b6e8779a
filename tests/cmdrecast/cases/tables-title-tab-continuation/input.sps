tables
  /observation = ha2a ha2b
  /table = total + hh6 by ha2a + ha2b
  /statistics = mean(ha2a (f5.1) 'Percent') mean(ha2b (f5.1) 'Percent')
  /title
    "Table HA.2: Identifying misconceptions about HIV/AIDS"
		"Percentage of women aged 15-49 years who correctly identify "+
		"misconceptions about HIV/AIDS, Country, Year".
