// Lookups the CTABLES generator makes in a TABLES parse tree: nodes by type, settings of the
// global subcommands, a table's local subcommands, leaves of table expressions, and what a
// variable name was declared as.
#pragma once

#include <string>
#include <vector>

#include "parsetree.h"
#include "tbtrparsenode.h"

// SP_PLUS or SP_GREATERTHAN.
bool IsOperatorNode(const TbTrParseNode* node);

// The node's token text as written, or its upper-case form (names are matched by the latter).
const std::string& NameAsWritten(const TbTrParseNode* node);
const std::string& UpperName(const TbTrParseNode* node);

// A variable as a CATEGORIES VAR= list names it (name as given): a macro argument that may
// stand for several variables becomes a loop of the macro language that lists them.
std::string CategoriesVariable(const std::string& name);

// First node of the type in preorder, the subtree itself included; null when none.
TbTrParseNode* FindNodeOfType(TbTrParseNode* subtree, int type);

// Root of the command (the node without a parent above node).
TbTrParseNode* CommandRoot(const TbTrParseNode* node);

// Node type of the value keyword of the last global subcommand of the type; 0 when there is
// no such subcommand or it has no value.
int GetGlobalSetting(int subcommandType, const TbTrParseNode* anyNode);

// The first (or the last) local subcommand of the type in table's group; null when none.
TbTrParseNode* FindLocalSubcommand(const TbTrParseNode* table, int type, bool last);

// The non-operator nodes of a table expression in preorder; a subtree that is no operator is
// its own only leaf. Operators are walked without recursion.
std::vector<TbTrParseNode*> Leaves(TbTrParseNode* subtree);

// What a variable name stands for: 0 (categorical), TB_OBSERVATION (scale), TB_MRGROUP or
// TB_MDGROUP (a multiple-response set), TB_FTOTAL or TB_PTOTAL (a total). The first
// declaration among the global subcommands wins; declaration receives its SP_VARNAME node.
int LookupVariableType(const TbTrParseNode* table, const std::string& upperName,
                       const TbTrParseNode** declaration = nullptr);

inline bool IsResponseSetType(int type) { return type == TB_MRGROUP || type == TB_MDGROUP; }
inline bool IsTotalType(int type) { return type == TB_FTOTAL || type == TB_PTOTAL; }

// The name of a multiple-response set: "$" in front, at most 8 bytes in all, never cutting a
// multibyte character; a name that already begins with "$" is kept.
std::string MakeSetName(const std::string& name);
