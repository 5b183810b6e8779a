DATA LIST FIXED /id 1-3 age 4-5 sex 6.
BEGIN DATA
001341

003  2
   
	
004
END DATA.

LIST.
