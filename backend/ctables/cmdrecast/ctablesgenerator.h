// Entry of the CTABLES generation: rewrites an accepted TABLES parse tree into an optional
// MRSETS command and one CTABLES command.
#pragma once

#include <string>

class TbTrParseNode;

// text is cleared, then receives the replacement text without a final period. False, with the
// error recorded in the TABLES command object and text left empty, when some part cannot be
// converted. The tree is rewritten in place.
bool ConvertTablesCommand(TbTrParseNode* tree, std::string& text);
