FREQ a.

TABLES /TABLE = r BY q.

  TITLE "open.
TABLES /TABLE = s BY t.
FREQ b
