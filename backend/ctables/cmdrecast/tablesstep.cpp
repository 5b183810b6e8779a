// TABLES conversion step. The parser and generator are not in yet: every command
// takes the failure path with no recorded error, which leaves the frame empty.
#include "tablesstep.h"

#include <iostream>

#include "messages.h"
#include "outputlines.h"

namespace {
std::unique_ptr<KOVATokenSequence> g_lastSequence;
}

void HandleTablesCommand(std::ostream& output, std::unique_ptr<KOVATokenSequence> sequence,
                         long lineOffset) {
    g_lastSequence = std::move(sequence);
    WriteCommandText(output, msg::kBeginCtables, 0);
    ReportTablesFailure(output, lineOffset);
    std::cout << msg::kTablesFailed;
    WriteCommandText(output, msg::kEndCtables, 0);
}

void ReportTablesFailure(std::ostream&, long) {}

void ReleaseTablesCommand() { g_lastSequence.reset(); }
