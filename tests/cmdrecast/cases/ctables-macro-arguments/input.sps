DEFINE !tab (rows = !TOKENS(1) / cols = !TOKENS(1)).
TABLES /TABLE !rows BY !cols /STATISTICS COUNT.
TABLES /OBSERVATION !cols /TABLE region BY !cols.
TABLES /TABLE region BY sex /STATISTICS !stat.
!ENDDEFINE.
!tab rows = region cols = sex.
