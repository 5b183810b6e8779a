// The TABLES parser: 0 accepted (the tree is with the TABLES command object), 1 abandoned,
// 2 when its stacks cannot grow any further.
#pragma once

int yyparse();

// yyparse for the current command of the TABLES command object; when it does not accept,
// no tree is left behind (a complete command can be reduced before a stray token after it
// is found to be an error).
int ParseTablesCommand();
