* survey tables as written years ago.
tables obs= income age
 /ftotal= tot 'All'
 /pto=pre 'Everyone'
 /table= pre + region + tot by sex > income
 /sta= mean(income 'Mean income' (comma8.0)) validn(income (f5.1)) sum(income)
 /title='Income by region'/caption='Source: panel'.
TABLES
  /GBASE=CASES
  /MRGROUP=probs 'Problems' prob1 TO prob5
  /TABLE=probs + (STATISTICS) BY sex + agecat
  /STATISTICS=UNW COUNT CPCT(sex 'Col %' (PCT6.1): sex) count(sex (NEQUAL5.0)).
tab /obs age /tab region /stat mean(age) median(age)  / foo bar.
