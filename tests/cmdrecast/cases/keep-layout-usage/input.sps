FREQ a.
