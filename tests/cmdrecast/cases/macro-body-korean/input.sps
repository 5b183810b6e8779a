* 설문 집계표: 문항마다 한 번 부르는 매크로.
TITLE '2009 고객 설문'.

DEFINE freq (x=!TOKENS(1))
    TABLES
    /PTOTAL=t1'전 체' t2'구 분'
    /TABLE=t1+a3+a6r+a7r+a8 BY t2+!x
    /STATISTICS=COUNT(t2'' !x'빈도') CPCT(!x'비율' : a3 a6r a7r a8 )
!ENDDEFINE.

DEFINE cross (row=!TOKENS(1) / col=!TOKENS(1))
	FREQUENCIES VARIABLES=!row.
	TABLES /TABLE=!row BY !col
		/STATISTICS=COUNT CPCT(!row'비율': !col).

	TABLES /OBSERVATION=!col /TABLE=!row BY !col
		/STATISTICS=MEAN(!col '평균' (F8.2)).
!ENDDEFINE.

freq x=q1.
freq x=q2.
cross row=a3 col=q1.
