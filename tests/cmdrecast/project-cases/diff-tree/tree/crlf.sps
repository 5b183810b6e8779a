GET FILE "survey.sav".

TABLES /TABLE = region BY q1
  /STATISTICS = COUNT.   /* by region */

FREQ q1

