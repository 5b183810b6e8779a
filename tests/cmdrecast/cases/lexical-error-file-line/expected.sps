FREQ x.
*****Error while tokenizing input syntax file. Line 6, column 20.
*****Encountered a character that is not valid in Veltra syntax.
