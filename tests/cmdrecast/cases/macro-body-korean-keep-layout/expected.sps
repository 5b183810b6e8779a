* 설문 집계표: 문항마다 한 번 부르는 매크로.
TITLE '2009 고객 설문'.

DEFINE freq (x=!TOKENS(1))
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *    TABLES */
/*  *    /PTOTAL=t1'전 체' t2'구 분' */
/*  *    /TABLE=t1+a3+a6r+a7r+a8 BY t2+!x */
/*  *    /STATISTICS=COUNT(t2'' !x'빈도') CPCT(!x'비율' : a3 a6r a7r a8 ) */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
/* *****Total t2 of !x shows the statistics asked for !x as well as its own. */
/* *****Total t1 of a3 shows the TOTALS statistics of !x, which were asked for total t2. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE a3[C]+a6r[C]+a7r[C]+a8[C] BY !x[C][COUNT,'빈도',
  ROWPCT.VALIDN,'비율' ,TOTALS[COUNT,'' ,COUNT,'빈도',
  ROWPCT.VALIDN,'비율' ]]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /CATEGORIES VAR=!X TOTAL=YES POSITION=BEFORE LABEL='구 분'
  /CATEGORIES VAR=A3 TOTAL=YES POSITION=BEFORE LABEL='전 체' 
  /SLABELS POSITION=COLUMN.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.

DEFINE cross (row=!TOKENS(1) / col=!TOKENS(1))
	FREQUENCIES VARIABLES=!row.
/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *	TABLES /TABLE=!row BY !col */
/*  *		/STATISTICS=COUNT CPCT(!row'비율': !col) */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !row[C][COUNT,COLPCT.VALIDN,'비율'] BY !col[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=ROW.
/* COMMENT -- End CTABLES command. */

/* COMMENT -- Begin commenting out TABLES command to be converted to CTABLES. */
/*  *	TABLES /OBSERVATION=!col /TABLE=!row BY !col */
/*  *		/STATISTICS=MEAN(!col '평균' (F8.2)) */
/*  *. */
/* COMMENT -- End commenting out TABLES command. */
/* COMMENT -- Begin CTABLES command. */
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE !row[C] BY !col[S][MEAN,'평균' ,F8.2]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
/* COMMENT -- End CTABLES command. */
!ENDDEFINE.

freq x=q1.
freq x=q2.
cross row=a3 col=q1.
