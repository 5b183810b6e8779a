// Reads the subcommands of one IGRAPH command into ChartSettings.
#pragma once

#include <string_view>
#include <vector>

#include "chartlift/chartsettings.h"
#include "tokensequencebase.h"

// One token as the reader needs it. The texts point into the sequence's tokens and live
// as long as the sequence does.
struct ReaderToken {
    int type = kAtEnd;
    int op = kNotOperator;
    std::string_view text;   // a literal's value, otherwise the text as written
    std::string_view value;  // a word upper-cased, otherwise as text
};

// Walks the sequence from where it stands (rewound: the first Next() reaches IGRAPH).
// The tokens are valid while the sequence lives.
std::vector<ReaderToken> CopyTokens(TokenSequenceBase& sequence);

// False when the tokens are not an IGRAPH command the reader understands; then stoppedAt,
// when given, is the index of the token it could not read (tokens.size() at their end).
bool ReadIgraph(const std::vector<ReaderToken>& tokens, ChartSettings& settings,
                std::size_t* stoppedAt = nullptr);
