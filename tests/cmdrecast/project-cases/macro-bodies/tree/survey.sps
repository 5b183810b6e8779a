DEFINE !tab (v = !TOKENS(1))
TABLES /TABLE = !v BY region
  /STATISTICS = COUNT
!ENDDEFINE.

DEFINE !loop (vars = !CMDEND)
!DO !x !IN (!vars)
TABLES /TABLE = !x BY region.
!DOEND
!ENDDEFINE.

DEFINE !other ()
TABLES /TABLE = a BY b /STATISTICS = NOSUCH(a).
IGRAPH /X1=VAR(a) TYPE=CATEGORICAL /Y=$count /BAR.
!ENDDEFINE.

TABLES /TABLE = a BY b.
!tab v = q1.
!loop vars = q1 q2.
