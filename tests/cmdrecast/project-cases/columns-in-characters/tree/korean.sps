TITLE "설문 조사 결과".
TABLES /TABLE = 지역 BY 성별 /FOO.
FREQ 변수 "열린 따옴표
