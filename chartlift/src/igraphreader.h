// Reads the subcommands of one IGRAPH command into ChartSettings.
#pragma once

#include <string>
#include <vector>

#include "chartlift/chartsettings.h"
#include "tokensequencebase.h"

// One token as the reader needs it, copied out of the sequence.
struct ReaderToken {
    int type = kAtEnd;
    int op = kNotOperator;
    std::string text;   // a literal's value, otherwise the text as written
    std::string value;  // a word upper-cased, otherwise as text
};

// Walks the sequence from where it stands (rewound: the first Next() reaches IGRAPH).
std::vector<ReaderToken> CopyTokens(TokenSequenceBase& sequence);

// False when the tokens are not an IGRAPH command the reader understands.
bool ReadIgraph(const std::vector<ReaderToken>& tokens, ChartSettings& settings);
