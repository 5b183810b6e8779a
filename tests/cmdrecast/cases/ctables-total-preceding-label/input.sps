TABLES /PTOTAL tot 'Total'/TABLE tot + region.
