FREQ x.
*****Error while tokenizing input syntax file. Line 2, column 17.
*****Literal unclosed at the end of a line or command.
