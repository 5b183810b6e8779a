TABLES /MRGROUP prob 'Problems' p1 p2 p3 /TABLE prob BY sex.
TABLES /MRGROUP prob 'Problems' p1 p2 p3 /TABLE sex BY prob.
