TABLES /TABLE = r BY q.
FREQ q.
