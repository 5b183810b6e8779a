* Tabellen für den Vorstand.
DEFINE !efach (  titel = !TOKENS(1)
               / vars = !CMDEND).
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES */
/*  *  /FORMAT BLANK MISSING('.') */
/*  *  /GBASE=CASES */
/*  *  /FTOTAL= $t000001 "Gesamt" */
/*  *  /TABLE=!vars + $t000001  BY (STATISTICS) */
/*  *  /STATISTICS */
/*  *  count( !vars( F5.0 ) 'Absolut') */
/*  *  cpct( !vars( PCT5.1 ) 'Prozent') */
/*  * /TITLE  !titel */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
/* *****Macro argument !vars may stand for several variables: it is written in parentheses without a measurement level, so that each variable keeps its own and the summary applies to all of them. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK MISSING='.'
  /TABLE (!vars)[COUNT,'Absolut',F5.0,TABLEPCT.VALIDN,'Prozent',PCT5.1]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=
  !DO !catvar !IN (!VARS) !IF (!catvar !NE '+') !THEN !catvar !IFEND !DOEND
  TOTAL=YES POSITION=AFTER LABEL="Gesamt"
  /SLABELS POSITION=COLUMN
  /TITLES TITLE=!titel.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.

DEFINE !mtrix (titel = !TOKENS(1) / zeile = !TOKENS(1) / spalten = !ENCLOSE('[', ']'))
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /TABLE=!zeile BY !spalten */
/*  *  /STATISTICS=COUNT(!zeile 'Anzahl') */
/*  *  /TITLE=!titel */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
/* *****Macro argument !spalten may stand for several variables: it is written in parentheses without a measurement level, so that each variable keeps its own and the summary applies to all of them. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !zeile[C][COUNT,'Anzahl'] BY (!spalten)
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW
  /TITLES TITLE=!titel.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.

DEFINE !mehrfach (z = !TOKENS(1) / a = !TOKENS(1) / x = !TOKENS(1) / y = !TOKENS(1)
                 / w = !TOKENS(1))
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES OBS=!w */
/*  *  /MRGROUP=!z 'Mehrfachnennung' !a !x TO !y */
/*  *  /TABLE=!z + !w BY (STATISTICS) */
/*  *  /STATISTICS=COUNT(!z 'Nennungen') MEAN(!w 'Mittelwert') */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
MRSETS
  /MCGROUP NAME=!SUBSTR(!CONCAT('$', !z), 1, 8) LABEL='Mehrfachnennung' 
  VARIABLES=!a !x TO !y.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !SUBSTR(!CONCAT('$', !z), 1, 8)[COUNT,'Nennungen']+!w[S][
  MEAN,'Mittelwert']
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.

!mtrix titel='Größe nach Region' zeile=region spalten=[v_1249+v_1250+v_1251].
!efach titel='Wohnort' vars=v_216.
!efach titel='Bildung und Beruf' vars=v_217+v_218.
!mehrfach z=medien a=m1 x=m2 y=m5 w=alter.
