GET FILE "a.sav".
TABLES /TABLE = region BY q1.
