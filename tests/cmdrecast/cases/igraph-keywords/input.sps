igraph /x1 var(Age) type scale title 'Age' /y $Count /histogram curve on x1interval width 5.
Igr /X1 = Var(age) Typ = Sca /Hist Cur = On X1Int Wid = 5 /Tit = 'short'.
IGRAPHS /Vie='v' /Cha='none' /X1=VAR(x) /Coo=Hor /Col=VAR(g) Leg=Off Sta /Bar(Mea) /Y=VAR(y) Typ=Sca.
IGRAPH /SCAT /X1=VAR(a) TYPE=SCALE /Y=VAR(b) TYPE=SCALE /SCAL=VAR(a) MIN=1 /FIT MET=ORI LIN=MEF.
