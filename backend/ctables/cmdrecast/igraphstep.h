// The IGRAPH conversion step: drives the graph layer and writes the GGRAPH frame.
#pragma once

#include <ostream>

#include "conversionrecord.h"
#include "kovatokensequence.h"

// Converts one IGRAPH command (sequence rewound); never throws for invalid syntax. Fills
// outcome's converted flag, diagnostics and replacement.
void HandleIgraphCommand(KOVATokenSequence& sequence, std::ostream& output, CommandOutcome& outcome);
