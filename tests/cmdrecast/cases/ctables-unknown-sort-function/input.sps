TABLES /TABLE region /SORT region (xyz).
