FREQ x.
BEGIN PROGRAM PYTHON.
print('never closed')

TABLES = 1

