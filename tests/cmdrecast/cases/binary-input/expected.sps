*****Error while tokenizing input syntax file. Line 2, column 66.
*****Literal unclosed at the end of a line or command.
