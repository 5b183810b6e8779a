TABLES /OBSERVATION salary /MRGROUP prob p1 p2 /TABLE sex BY salary + prob.
