COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE (x0+y0) > (x1+y1) > (x2+y2) > (x3+y3) > (x4+y4) > (x5+y5) > (x6+y6) > (x7+y7) > (x8+y8) > (x9+y9) > (x10+y10) > (x11+y11) > (x12+y12) > (x13+y13) > (x14+y14) > (x15+y15) > (x16+y16) > (x17+y17) > (x18+y18) > (x19+y19) > (x20+y20) > (x21+y21) > (x22+y22) > (x23+y23) > (x24+y24) > (x25+y25) > (x26+y26) > (x27+y27) > (x28+y28) > (x29+y29) > (x30+y30) > (x31+y31) > (x32+y32) > (x33+y33) > (x34+y34) > (x35+y35) > (x36+y36) > (x37+y37) > (x38+y38) > (x39+y39) BY (STATISTICS)
 *  /STATISTICS COUNT
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
*****Error while parsing or translating input syntax file. Line 1, column 16.
*****The table expression expands to more terms than can be converted.
COMMENT -- End CTABLES command.
COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /TABLE (a1 + a2 + a3) > (b1 + b2) BY (STATISTICS) /STATISTICS COUNT
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE a1[C]>b1[C][COUNT]+a1[C]>b2[C][COUNT]+a2[C]>b1[C][COUNT]+a2[C]>b2[C][
  COUNT]+a3[C]>b1[C][COUNT]+a3[C]>b2[C][COUNT]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS POSITION=COLUMN.
COMMENT -- End CTABLES command.
