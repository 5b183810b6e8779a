* Macro constructs around and inside the commands: kept as they stand, with a note.
DEFINE !each (vars = !CMDEND)
!DO !v !IN (!vars)
TABLES /TABLE=!v BY region /STATISTICS=COUNT.
!DOEND
!ENDDEFINE.

DEFINE !named (stem = !TOKENS(1))
TABLES /TABLE=!CONCAT(!stem, '_1') BY region.
!ENDDEFINE.

DEFINE !chart (x = !TOKENS(1)) IGRAPH /X1=VAR(!x) TYPE=CATEGORICAL /Y=$count /BAR.
!ENDDEFINE.

DEFINE !graph (x = !TOKENS(1))
IGRAPH /X1=VAR(!x) TYPE=CATEGORICAL /Y=$count /BAR.
!ENDDEFINE.

DEFINE !bar (x = !TOKENS(1))
IGRAPH /X1=VAR(region) TYPE=CATEGORICAL /Y=$count /BAR.
FREQUENCIES VARIABLES=!x.
!ENDDEFINE.

DEFINE !pair (stem = !TOKENS(1))
TABLES /TABLE=!stem BY region.
TABLES /TABLE=!CONCAT(!stem, '_2') BY region.
!ENDDEFINE.

!each vars=q1 q2.
!named stem=q.
!chart x=region.
!graph x=q2.
!bar x=q1.
!pair stem=q1.
