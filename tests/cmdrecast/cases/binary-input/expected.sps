*****Error while tokenizing input syntax file. Line 2, column 67.
*****Literal unclosed at the end of a line or command.
