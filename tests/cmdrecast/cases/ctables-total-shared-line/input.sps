TABLES /FTOTAL tot /TABLE a + tot BY b + tot.
