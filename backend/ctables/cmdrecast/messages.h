// Every text the converter shows its user, in one place.
#pragma once

#include <initializer_list>
#include <string>

#include "parseerror.h"

namespace msg {
// Console
extern const char* const kUsage1;
extern const char* const kUsage2;
// The prose around the option table's rows in the usage and in --help (HelpText, UsageText).
extern const char* const kSingleFileFormLine;
extern const char* const kUsageOptions;
extern const char* const kUsageClosing;
extern const char* const kHelpIntro;
extern const char* const kHelpProjectMode;
extern const char* const kHelpProjectStatus;
extern const char* const kHelpStatus;
extern const char* const kErrorOpeningInput;
extern const char* const kErrorOpeningOutput;
extern const char* const kSameFile;
extern const char* const kErrorWritingOutput;
// An existing output whose folder takes no temporary file: kCannotReplace, the path, kFolderNotWritable.
extern const char* const kCannotReplace;
extern const char* const kFolderNotWritable;
extern const char* const kNotUtf16;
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
// Notes of a conversion: where the converted table shows something other than the original
// did. Each "%s" is filled in order, with names as written.
// A total's column became a statistic (the total, then the variable).
extern const char* const kTotalAsCaseCount;
// Inside a macro body: a macro argument that may expand to several variables ("%s": as written)
extern const char* const kMacroArgumentInParentheses;
// Inside a macro body: a command left unconverted (the command's name, then the macro construct)
extern const char* const kMacroCommandKept;
// Inside a macro body every comment line of a framed block stands between these two, so that
// it expands to nothing wherever it stands
extern const char* const kMacroCommentOpen;
extern const char* const kMacroCommentClose;
// Two totals of one variable became one (the dropped total, the kept one, the variable,
// "after" or "before", the dropped total).
extern const char* const kTotalsMerged;
// A total after or before a nest went to its outer variable (the total, the outer and the
// next inner variable, the outer, the inner).
extern const char* const kNestTotalOnOuter;
// A total next to another total (the dropped total, the other).
extern const char* const kTotalBesideTotal;
// A total that was a whole dimension (the total, "row", "column" or "layer").
extern const char* const kTotalAloneInDimension;
// The total of a variable shows the variable's statistics too (the total, the variable, the
// variable).
extern const char* const kTotalShowsTermStatistics;
// A total of another dimension shows a TOTALS list (its total, its variable, the variable
// with the list, the total the list was asked for).
extern const char* const kTotalsListFillsOther;
// A statistic no cell takes (the function, its variable).
extern const char* const kStatisticNotShown;
}  // namespace msg

// The format with each "%s" replaced by the next fill, in order.
std::string FillPlaceholders(const char* format, std::initializer_list<std::string> fills);

// Why a TABLES command was not converted, as its error record keeps it. The parser records kinds
// 1 to 4, the CTABLES generation 4 to 12; each has its detail text below, and the numbers are
// those of the diagnostic codes T001 to T012.
enum class TablesErrorKind {
    kNone = 0,
    kSubcommandSyntax = 1,         // the arguments of the subcommand the error code names
    kObservationRange = 2,         // TO on OBSERVATION
    kWordInParentheses = 3,        // neither a keyword nor a variable name
    kInvalidSyntax = 4,            // anything else the grammar rejects; a table CTABLES cannot hold
    kUnknownSummaryFunction = 5,   // on STATISTICS
    kUnknownSortFunction = 6,      // on SORT
    kWrongTotalAssociation = 7,    // a total beside a group it cannot total
    kTotalFollowsNothing = 8,      // a following total first in its stack
    kTotalPrecedesNothing = 9,     // a preceding total last in its stack
    kTotalStacksWithNothing = 10,  // a total nested rather than stacked
    kTotalStacksWithScale = 11,    // a total that cannot count the scale variable beside it
    kExpansionTooLarge = 12,       // more terms than can be written out
};

// Detail text of a TABLES error kind with "%s" already filled; empty for kNone.
std::string TablesErrorDetail(TablesErrorKind kind, const std::string& fill);
// The unfilled texts: a TABLES error kind's (nullptr for kNone), the tokenizer's headline and
// its codes 1-4 (nullptr outside that range).
const char* TablesErrorFormat(TablesErrorKind kind);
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

// A diagnostic line's text as read back from a file (without "*****"), as it was recorded: the
// period WriteErrorLine added is dropped, a message's own final period kept.
std::string DiagnosticAsRecorded(std::string written);
