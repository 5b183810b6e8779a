DEFINE !tab (rows = !TOKENS(1) / cols = !TOKENS(1)).
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /TABLE !rows BY !cols /STATISTICS COUNT */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !rows[C] BY !cols[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
/* COMMENT -- End CTABLES command. */
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /OBSERVATION !cols /TABLE region BY !cols */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE region[C] BY !cols[S]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
/* COMMENT -- End CTABLES command. */
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *TABLES /TABLE region BY sex /STATISTICS !stat */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
/* *****Error while parsing or translating input syntax file. Line 4, column 41. */
/* *****Unrecognized summary function !stat. */
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.
!tab rows = region cols = sex.
