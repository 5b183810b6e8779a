// The IGRAPH conversion step: drives the graph layer and writes the GGRAPH frame.
#pragma once

#include <ostream>

#include "kovatokensequence.h"

// Converts one IGRAPH command (sequence rewound); never throws for invalid syntax.
void HandleIgraphCommand(KOVATokenSequence& sequence, std::ostream& output);
