// The summary function table.
#include "summaryfunctions.h"

#include <cstring>

#include "keywordmatch.h"

namespace {

// Row order matters: the ids in kFunctionWords are indexes into this table, so a row added or
// moved here needs the same change there.
const SummaryFunction kFunctions[] = {
    {"MEAN", "mean", "Mean"},       {"MEDIAN", "median", "Median"}, {"MODE", "mode", "Mode"},
    {"MINIMUM", "min", "Minimum"},  {"MAXIMUM", "max", "Maximum"},  {"SUM", "sum", "Sum"},
    {"COUNT", "count", "Count"},    {"PCT", "percent.count", "Percent"},
};

const Keyword kFunctionWords[] = {
    {"MEAN", 0}, {"MEDIAN", 1}, {"MODE", 2}, {"MINIMUM", 3},
    {"MAXIMUM", 4}, {"SUM", 5}, {"COUNT", 6}, {"PCT", 7},
};

}  // namespace

// "MED" begins only MEDIAN, giving id 1 and the second row; "ME" is too short and gives null.
const SummaryFunction* FindSummaryFunction(std::string_view upperWord) {
    int id = MatchKeyword(upperWord, kFunctionWords);
    return id < 0 ? nullptr : &kFunctions[id];
}

// Compares the table's full spelling, so an abbreviated keyword would not be recognised.
bool CountsCases(const SummaryFunction& function) {
    return std::strcmp(function.keyword, "COUNT") == 0 || std::strcmp(function.keyword, "PCT") == 0;
}
