TABLES /MRGROUP $prob a b /MRGROUP prob c d /MDGROUP problems e f (1)
  /TABLE $prob + prob + problems.
