TABLES /MRGROUP prob 'Problems' p1 p2 p3 /MDGROUP news item1 TO item5 (1)
  /MDGROUP likes 'Likes'l1 l2 ('Y') /TABLE prob BY news BY likes.
