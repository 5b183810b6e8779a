FREQ x.
TITLE 'Sales 2010
  x.
FREQ z.
