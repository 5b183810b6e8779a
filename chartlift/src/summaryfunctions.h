// The summary functions an element may name in parentheses, with their GPL names and
// the words that label a summarised axis.
#pragma once

#include <string_view>

struct SummaryFunction {
    const char* keyword;  // as written in IGRAPH
    const char* gpl;      // summary.<gpl>; percentages are of cases, not of sums
    const char* display;  // axis label: "<display> <variable>"
};

// The function a word names (abbreviations allowed), or null.
const SummaryFunction* FindSummaryFunction(std::string_view upperWord);

// COUNT and PCT count cases; every other function needs a scale variable to summarise.
bool CountsCases(const SummaryFunction& function);
