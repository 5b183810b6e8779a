// The CTABLES generator's entry point: rewrites an accepted TABLES tree into command text.
#pragma once

#include <string>

#include "tbtrparsenode.h"

// Fills text with an optional MRSETS command and the CTABLES command (no final period)
// and returns true; on failure returns false with the reason recorded in the TABLES
// command object. The tree may be rewritten in place.
bool ConvertTablesCommand(TbTrParseNode* tree, std::string& text);
