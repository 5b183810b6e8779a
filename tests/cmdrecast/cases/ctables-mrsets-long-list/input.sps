TABLES /MRGROUP reasons 'Reasons for leaving the programme early'
  reason_01 reason_02 reason_03 reason_04 reason_05 reason_06 reason_07 reason_08
  reason_09 reason_10 reason_11 reason_12 reason_13 reason_14 reason_15 reason_16
  /TABLE reasons BY sex.
