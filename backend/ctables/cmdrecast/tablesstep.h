// The TABLES conversion step: parse, generate, and write the CTABLES frame.
#pragma once

#include <memory>
#include <ostream>

#include "kovatokensequence.h"

// Converts one TABLES command (sequence rewound; ownership passes to the process-wide
// TABLES command object). lineOffset is the command's first file line minus 1.
void HandleTablesCommand(std::ostream& output, std::unique_ptr<KOVATokenSequence> sequence,
                         long lineOffset);

// Writes the headline and detail lines of the recorded error; nothing when none was recorded.
void ReportTablesFailure(std::ostream& output, long lineOffset);

// Releases the last TABLES command's sequence and tree.
void ReleaseTablesCommand();
