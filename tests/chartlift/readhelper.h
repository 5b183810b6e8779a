// Runs the graph layer's parser over a command text, as the converter hands it over.
#pragma once

#include <memory>
#include <string>

#include "chartlift/parser.h"
#include "kovatokensequence.h"

struct ReadResult {
    std::unique_ptr<KOVATokenSequence> sequence;  // outlives the parser, as in the converter
    std::unique_ptr<parser> reader;
    bool parsed = false;
    bool valid = false;

    const ChartSettings& Settings() { return reader->GetSettings()->GetChartSettings(); }
};

inline ReadResult Read(const std::string& command) {
    ReadResult result;
    result.sequence = std::make_unique<KOVATokenSequence>(command.c_str(), false, 0);
    result.sequence->SetPosition(0);
    result.reader = std::make_unique<parser>(nullptr, nullptr);
    result.parsed = result.reader->Parse(*result.sequence);
    result.valid = result.parsed && result.reader->CompleteAndValidateSyntax();
    return result;
}
