// The scanner the TABLES grammar reads through, and its error callback.
#pragma once

#include "opaquevalue.h"
#include "tbtrtablescommand.h"

// The next grammar code of the current TABLES command (0 at the end). value, whose old
// contents are disregarded (the parser keeps bitwise copies), receives the token; location
// receives its place.
int yylex(OpaqueValue* value, TbTrLocation* location);

// The grammar's error actions record what the user sees; the generic message is dropped.
void yyerror(const char* message);
