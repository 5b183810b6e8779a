// The TABLES conversion step: parse, generate, and write the CTABLES frame.
#pragma once

#include <memory>
#include <ostream>

#include "conversionrecord.h"
#include "kovatokensequence.h"

// Converts one TABLES command (sequence rewound, made from text; ownership passes to this
// thread's TABLES command object). lineOffset is the command's first file line minus 1. Fills
// outcome's converted flag, problem position, diagnostics and replacement.
void HandleTablesCommand(std::ostream& output, std::unique_ptr<KOVATokenSequence> sequence,
                         const std::string& text, long lineOffset, CommandOutcome& outcome);

// Writes the headline and detail lines of the recorded error; nothing when none was recorded.
// The texts written are appended to diagnostics and the error's position to outcome; its
// column is counted in text as every diagnostic counts it (hostcompat::TextColumn).
void ReportTablesFailure(std::ostream& output, const std::string& text, long lineOffset, CommandOutcome& outcome);

// Releases the last TABLES command's sequence and tree.
void ReleaseTablesCommand();
