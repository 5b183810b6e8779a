TABLES /OBSERVATION inc
 /TABLE regionnamev000 BY inc /STATISTICS MEAN(inc (F8.2)) STDDEV(inc (F8.2)) VARIANCE(inc) MINIMUM(inc) SUM(inc)
 /TABLE regionnamev0000 BY inc /STATISTICS MEAN(inc (F8.2)) STDDEV(inc (F8.2)) VARIANCE(inc) MINIMUM(inc) SUM(inc)
 /TABLE regionnamev00000000 BY inc /STATISTICS MEAN(inc (F8.2)) STDDEV(inc (F8.2)) VARIANCE(inc) MINIMUM(inc) SUM(inc).
