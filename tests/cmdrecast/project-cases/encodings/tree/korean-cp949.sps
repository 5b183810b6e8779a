* 설문 조사.
TABLES /TABLE = 지역 BY q1.
TABLES /TABLE = 지역 BY q1 /FOO.
