COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.
 *TABLES /MRGROUP reasons 'Reasons for leaving the programme early'
 *  reason_01 reason_02 reason_03 reason_04 reason_05 reason_06 reason_07 reason_08
 *  reason_09 reason_10 reason_11 reason_12 reason_13 reason_14 reason_15 reason_16
 *  /TABLE reasons BY sex
 *.
COMMENT -- End commenting out TABLES command.
COMMENT -- Begin CTABLES command.
MRSETS
  /MCGROUP NAME=$reasons LABEL='Reasons for leaving the programme early'
  VARIABLES=reason_01 reason_02 reason_03 reason_04 reason_05 reason_06
  reason_07 reason_08 reason_09 reason_10 reason_11 reason_12 reason_13
  reason_14 reason_15 reason_16.
CTABLES
  /MRSETS COUNTDUPLICATES=YES
  /FORMAT EMPTY=BLANK
  /TABLE $reasons BY sex[C]
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO.
COMMENT -- End CTABLES command.
