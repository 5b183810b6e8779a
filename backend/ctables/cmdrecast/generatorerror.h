// How the CTABLES generation reports why a TABLES command cannot be converted: one error of
// kind 4 to 12, recorded where the parser keeps its own, with the position and the argument.
#pragma once

#include <string>

#include "messages.h"

class KOVAToken;
class TbTrParseNode;

// Records kind and code (the grammar code of the subcommand concerned) at the token's
// position; text fills the message's placeholder. A later record replaces an earlier one.
void RecordGenerationError(TablesErrorKind kind, int code, const KOVAToken& token,
                           const std::string& text);
void RecordGenerationError(TablesErrorKind kind, int code, int line, int column,
                           const std::string& text);

// The input position a node stands for: its token's, or for a token-less keyword node the
// position of the word it was made from. False when the node knows none.
bool GetNodeLocation(const TbTrParseNode* node, int& line, int& column);
