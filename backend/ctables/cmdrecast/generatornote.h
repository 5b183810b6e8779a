// How the CTABLES generation tells where a converted table shows something other than its
// original: a note, kept with the TABLES command's warnings, at the input position it concerns.
#pragma once

#include <string>

class TbTrParseNode;

// Adds text as a note at node's input position (the command's start when node knows none).
void RecordGenerationNote(const TbTrParseNode* node, const std::string& text);
