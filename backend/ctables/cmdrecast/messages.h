// Every text the converter shows its user, in one place.
#pragma once

#include <string>

#include "parseerror.h"

namespace msg {
// Console
extern const char* const kUsage1;
extern const char* const kUsage2;
extern const char* const kHelp;  // the whole --help text, every form and option
extern const char* const kErrorOpeningInput;
extern const char* const kErrorOpeningOutput;
extern const char* const kSameFile;
extern const char* const kErrorWritingOutput;
extern const char* const kSyntaxConversionFailed;
extern const char* const kTablesSucceeded;
extern const char* const kTablesFailed;
extern const char* const kIgraphSucceeded;
extern const char* const kIgraphFailed;
// Framing lines of the output file
extern const char* const kBeginTablesComment;
extern const char* const kEndTablesComment;
extern const char* const kBeginCtables;
extern const char* const kEndCtables;
extern const char* const kBeginIgraphComment;
extern const char* const kEndIgraphComment;
extern const char* const kBeginGgraph;
extern const char* const kEndGgraph;
extern const char* const kIgraphNotValid;
// TABLES diagnostics
extern const char* const kTablesHeadline;
// Warnings collected while a TABLES command is parsed ("%s": the subcommand as written)
extern const char* const kObsoleteSubcommand;
extern const char* const kUnknownSubcommand;
extern const char* const kObsoleteFormat;
// Note of a conversion: a total's column became a statistic (the total, then the variable)
extern const char* const kTotalAsCaseCount;
}  // namespace msg

// Detail text of a TABLES error kind 1-12 with "%s" already filled; empty for other kinds.
std::string TablesErrorDetail(int kind, const std::string& fill);
// The unfilled texts: TABLES error kinds 1-12, the tokenizer's headline and its codes 1-4;
// nullptr outside those ranges.
const char* TablesErrorFormat(int kind);
const char* TokenizeHeadlineFormat();
const char* TokenizeErrorFormat(int code);

// Replaces the first "%s" of format by fill.
std::string FillPlaceholder(const char* format, const std::string& fill);

// "Error while ... Line <line>, column <column>." with both numbers in decimal.
std::string FormatHeadline(const char* format, long line, int column);

struct TokenizeErrorText {
    std::string headline;
    std::string detail;
};
// For a ParseError whose line is already a file line.
TokenizeErrorText FormatTokenizeError(const ParseError& error);
