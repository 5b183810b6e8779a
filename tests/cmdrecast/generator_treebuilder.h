// Builds TABLES parse trees for generator tests from the compact one-line form of the tree
// dump, so that a test states its input tree the way a tree test states its result.
#pragma once

#include <memory>
#include <string>

#include "tbtrparsenode.h"

// «TB_TABLE(SP_PLUS(a,b),c)»: a code name with optional ":token text" and slots in
// parentheses ("-" an empty slot); a plain word is an SP_VARNAME (slots as given, else two
// empty ones), a quoted text an SP_SLITERAL, a number an SP_NUMBER. Tokens come from the
// tokenizer, so names have their upper-case forms.
std::unique_ptr<TbTrParseNode> BuildTree(const std::string& compact);

// A whole command: the global subcommands and the table groups, each a comma-separated list
// in the compact form, become «TBI_GENERICLIST(TBI_GENERICLIST(globals),TBI_GENERICLIST(…))».
std::unique_ptr<TbTrParseNode> BuildCommand(const std::string& globals,
                                            std::initializer_list<std::string> tableGroups);
