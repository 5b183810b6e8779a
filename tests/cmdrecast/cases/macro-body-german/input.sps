* Tabellen für den Vorstand.
DEFINE !efach (  titel = !TOKENS(1)
               / vars = !CMDEND).
TABLES
  /FORMAT BLANK MISSING('.')
  /GBASE=CASES
  /FTOTAL= $t000001 "Gesamt"
  /TABLE=!vars + $t000001  BY (STATISTICS)
  /STATISTICS
  count( !vars( F5.0 ) 'Absolut')
  cpct( !vars( PCT5.1 ) 'Prozent')
 /TITLE  !titel.
!ENDDEFINE.

DEFINE !mtrix (titel = !TOKENS(1) / zeile = !TOKENS(1) / spalten = !ENCLOSE('[', ']'))
TABLES /TABLE=!zeile BY !spalten
  /STATISTICS=COUNT(!zeile 'Anzahl')
  /TITLE=!titel.
!ENDDEFINE.

DEFINE !mehrfach (z = !TOKENS(1) / a = !TOKENS(1) / x = !TOKENS(1) / y = !TOKENS(1)
                 / w = !TOKENS(1))
TABLES OBS=!w
  /MRGROUP=!z 'Mehrfachnennung' !a !x TO !y
  /TABLE=!z + !w BY (STATISTICS)
  /STATISTICS=COUNT(!z 'Nennungen') MEAN(!w 'Mittelwert').
!ENDDEFINE.

!mtrix titel='Größe nach Region' zeile=region spalten=[v_1249+v_1250+v_1251].
!efach titel='Wohnort' vars=v_216.
!efach titel='Bildung und Beruf' vars=v_217+v_218.
!mehrfach z=medien a=m1 x=m2 y=m5 w=alter.
