// Message texts of the converter; all English constants, none translated.
#include "messages.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace msg {
// Placeholders in these texts are filled by plain text search, not by printf: FillPlaceholder and
// FillPlaceholders look for "%s", FormatHeadline for "%ld" and "%d". Any other conversion, and a
// doubled percent sign, would reach the user as written.
const char* const kUsage1 = "Usage:";
const char* const kUsage2 = " cmdrecast [-b | /b] inputFile outputFile";
// The prose of the usage and of --help around the option table's rows (optiontable.cpp).
const char* const kSingleFileFormLine = "cmdrecast [--keep-layout] [-b | /b] inputFile outputFile";
const char* const kUsageOptions = "options:\n";
const char* const kUsageClosing =
    "A PATH is a file, or a folder searched for files ending in .sps in any letter case.\n"
    "cmdrecast --explain CODE tells what a problem line's code means and what to write instead.\n";
const char* const kHelpIntro =
    "\n"
    "Converts a command-syntax file into outputFile: TABLES commands become MRSETS and\n"
    "CTABLES, IGRAPH commands become GGRAPH, every other command is copied unchanged.\n"
    "Problems are written into outputFile as comment lines beginning with *****.\n"
    "A UTF-16 file (with its byte-order mark) is converted as text and written in UTF-16.\n"
    "\n"
    "Options:\n";
const char* const kHelpProjectMode =
    "\n"
    "Project mode: every file PATH names, and every file ending in .sps (any letter case)\n"
    "in the folders PATH names, is converted into DIR (or, with --check, in memory only);\n"
    "one line per problem (path:line:column: ...) and a summary on standard output.\n";
const char* const kHelpProjectStatus =
    "  Exit status: 0 when everything converted, 1 when anything did not, 2 usage error;\n"
    "  --check: 0 only when nothing is left to convert or to do by hand.\n"
    "\n";
const char* const kHelpStatus =
    "\n"
    "Exit status: 0 when the file was converted, also when some commands could not be;\n"
    "1 after a usage error, a file that cannot be opened or written, or a lexical error.\n";
// The console texts from here to the syntax failure carry no line feed, while the four Tables and
// Igraph results below end in one, so whoever prints them has to treat the two groups differently.
const char* const kErrorOpeningInput = "Error opening input file";
const char* const kErrorOpeningOutput = "Error opening output file";
const char* const kSameFile = "The output file is the input file; nothing was converted: ";
const char* const kErrorWritingOutput = "Error writing output file";
// The blank at its end and the colon that opens kFolderNotWritable are part of the sentence: with
// the path out.sps between them it reads "cannot replace out.sps: its folder cannot be written".
const char* const kCannotReplace = "cannot replace ";
const char* const kFolderNotWritable = ": its folder cannot be written";
const char* const kNotUtf16 = "The input file has a UTF-16 mark but is not UTF-16; nothing was converted: ";
const char* const kSyntaxConversionFailed = "Syntax conversion failed. See output file for details.";
const char* const kTablesSucceeded = "Tables conversion was successful!\n";
const char* const kTablesFailed = "Tables conversion failed!\n";
const char* const kIgraphSucceeded = "Igraph conversion was successful!\n";
const char* const kIgraphFailed = "Igraph conversion failed!\n";
// Each framing line is itself a COMMENT command, and its final period ends that command. Without
// the period the comment would run on into the lines that follow.
const char* const kBeginTablesComment =
    "COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.";
const char* const kEndTablesComment = "COMMENT -- End commenting out TABLES command.";
const char* const kBeginCtables = "COMMENT -- Begin CTABLES command.";
const char* const kEndCtables = "COMMENT -- End CTABLES command.";
const char* const kBeginIgraphComment =
    "COMMENT -- Begin commenting out IGRAPH command to be converted to GGRAPH.";
const char* const kEndIgraphComment = "COMMENT -- End commenting out IGRAPH command.";
const char* const kBeginGgraph = "COMMENT -- Begin GGRAPH command.";
const char* const kEndGgraph = "COMMENT -- End GGRAPH command.";
const char* const kIgraphNotValid = "*IGRAPH syntax is not valid, and can't be converted!";
// The line number needs "%ld" and the column "%d": FormatHeadline tells the two apart by spelling,
// not by position.
const char* const kTablesHeadline =
    "Error while parsing or translating input syntax file. Line %ld, column %d.";
const char* const kObsoleteSubcommand = "Obsolete subcommand %s has been ignored.";
const char* const kUnknownSubcommand = "Unrecognized or obsolete subcommand %s has been ignored.";
const char* const kObsoleteFormat = "Obsolete form of the FORMAT subcommand has been ignored.";
const char* const kTotalAsCaseCount =
    "Total variable %s has become the number of cases (TOTALN) of %s.";
const char* const kMacroArgumentInParentheses =
    "Macro argument %s may stand for several variables: it is written in parentheses without a "
    "measurement level, so that each variable keeps its own and the summary applies to all of them.";
const char* const kMacroCommandKept =
    "The %s command in this macro body is left as it is: it cannot be converted safely around %s.";
// MacroBodyComment writes these two around a line and UnwrapMacroBodyComment compares them
// character for character, blanks included. Changing either one makes lines in files already
// converted unrecognizable, and MacroBodyCommentIndent (3 now) follows the opening text's length.
const char* const kMacroCommentOpen = "/* ";
const char* const kMacroCommentClose = " */";
// Filled with t1, t2, age, after, t1 it reads "Totals t1 and t2 of age have become one total after
// it: the label and the statistics of t1 are not shown."
const char* const kTotalsMerged =
    "Totals %s and %s of %s have become one total %s it: the label and the statistics of %s "
    "are not shown.";
// Fills are taken strictly in order, so a name that appears twice in the text has to be passed
// twice: five fills here for three names.
const char* const kNestTotalOnOuter =
    "Total %s of the nest %s > %s has become a total of %s, with the categories of %s under it.";
const char* const kTotalBesideTotal = "Total %s stands next to total %s and is not shown.";
const char* const kTotalAloneInDimension =
    "Total %s was the whole %s dimension: that dimension and the total's label are not shown.";
const char* const kTotalShowsTermStatistics =
    "Total %s of %s shows the statistics asked for %s as well as its own.";
const char* const kTotalsListFillsOther =
    "Total %s of %s shows the TOTALS statistics of %s, which were asked for total %s.";
const char* const kStatisticNotShown = "Statistic %s(%s) is not shown in the converted table.";
}  // namespace msg

namespace {

const char* const kTokenizeHeadline = "Error while tokenizing input syntax file. Line %ld, column %d.";

// Indexed by error code minus 1, so the order is fixed: code 1, a quote left open, takes the first
// text. Nothing checks the count against the codes at compile time.
const char* const kTokenizeDetails[] = {
    "Literal unclosed at the end of a line or command",
    "Number has a trailing E[+|-] but no digits after that.",
    "Invalid or out-of-range number",
    "Encountered a character that is not valid in Veltra syntax.",
};

// Indexed by TablesErrorKind minus 1. The assertion below catches a missing or extra text, but not
// two texts that have changed places.
const char* const kTablesDetails[] = {
    "Unable to parse the syntax of the %s subcommand",
    "TABLES commands using TO on the OBSERVATION subcommand cannot be converted.",
    "The table expression contains a word in parentheses that is not a keyword or variable name.",
    "Invalid TABLES command syntax",
    "Unrecognized summary function %s",
    "Unrecognized function %s on SORT subcommand",
    "Total variable wrongly associates with %s on TABLE subcommand.",
    "Following total %s on a TABLE subcommand does not follow anything.",
    "Preceding total %s on a TABLE subcommand does not precede anything.",
    "Total variable %s does not stack with anything.",
    "Total variable %s stacks with a scale variable.",
    // Nesting multiplies terms: a short expression can expand beyond what can be written out.
    "The table expression expands to more terms than can be converted.",
};
// One text for each kind, in the order of their numbers.
static_assert(sizeof kTablesDetails / sizeof kTablesDetails[0] ==
              static_cast<std::size_t>(TablesErrorKind::kExpansionTooLarge));

}  // namespace

// A format without "%s" comes back unchanged and the fill is ignored, which lets TablesErrorDetail
// pass a fill for every kind. The format must not be null.
std::string FillPlaceholder(const char* format, const std::string& fill) {
    std::string text(format);
    std::string::size_type at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, fill);
    return text;
}

// Surplus fills are ignored, and placeholders without a fill stay in the text as "%s".
std::string FillPlaceholders(const char* format, std::initializer_list<std::string> fills) {
    std::string text(format);
    std::string::size_type from = 0;
    for (const std::string& fill : fills) {
        std::string::size_type at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, fill);
        // Continues behind the inserted text, so a name that itself holds "%s" is not taken for
        // the next placeholder. A fill of 3 characters put in at index 6 moves the search to 9.
        from = at + fill.size();
    }
    return text;
}

// The order of the two searches does not matter: "%ld" does not contain "%d", and the digits put
// in hold no percent sign.
std::string FormatHeadline(const char* format, long line, int column) {
    std::string text(format);
    std::string::size_type at = text.find("%ld");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(line));
    at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(column));
    return text;
}

// The range test also covers numbers cast to the enum: 0 and 13 give nullptr, 12 gives the last
// text.
const char* TablesErrorFormat(TablesErrorKind kind) {
    constexpr int kinds = sizeof kTablesDetails / sizeof kTablesDetails[0];
    const int number = static_cast<int>(kind);
    return number >= 1 && number <= kinds ? kTablesDetails[number - 1] : nullptr;
}

const char* TokenizeHeadlineFormat() { return kTokenizeHeadline; }

const char* TokenizeErrorFormat(int code) {
    constexpr int codes = sizeof kTokenizeDetails / sizeof kTokenizeDetails[0];
    return code >= 1 && code <= codes ? kTokenizeDetails[code - 1] : nullptr;
}

// The null test has to come first, because FillPlaceholder builds a string from the format.
std::string TablesErrorDetail(TablesErrorKind kind, const std::string& fill) {
    const char* format = TablesErrorFormat(kind);
    return format != nullptr ? FillPlaceholder(format, fill) : std::string();
}

namespace {

// True when text is format with its placeholders filled in some way: the fixed words in front of
// the first one and after the last one are there.
bool Fills(const char* format, const std::string& text) {
    const std::string f(format);
    const std::size_t first = f.find('%');
    if (first == std::string::npos) return text == f;
    // Index just past the last placeholder; searching for its closing letter handles "%s", "%d"
    // and "%ld" alike. In "Obsolete subcommand %s has been ignored." first is 20 and last is 22,
    // leaving 18 characters of closing words.
    const std::size_t last = f.find_first_of("sd", f.rfind('%')) + 1;
    // The length test keeps the opening and closing words from overlapping in a short text, and
    // keeps the subtraction below from wrapping around. Words between two placeholders are not
    // compared.
    return text.size() >= first + (f.size() - last) && text.compare(0, first, f, 0, first) == 0 &&
           text.compare(text.size() - (f.size() - last), std::string::npos, f, last, std::string::npos) == 0;
}

}  // namespace

// "Unrecognized summary function foo." loses its period, since that format has none, while
// "Obsolete subcommand FOO has been ignored." matches its format and stays whole.
std::string DiagnosticAsRecorded(std::string written) {
    if (written.empty() || written.back() != '.') return written;
    // The messages of a frame that end in a period of their own, gathered once.
    static const std::vector<const char*> own = [] {
        // A frame message with a final period of its own has to be gathered here, or reading it
        // back drops that period. The two detail tables are added whole, so their new entries need
        // no change here.
        std::vector<const char*> all = {msg::kTablesHeadline,    kTokenizeHeadline,      msg::kObsoleteSubcommand,
                                        msg::kUnknownSubcommand, msg::kObsoleteFormat, msg::kTotalAsCaseCount};
        all.insert(all.end(), std::begin(kTablesDetails), std::end(kTablesDetails));
        all.insert(all.end(), std::begin(kTokenizeDetails), std::end(kTokenizeDetails));
        std::vector<const char*> withPeriod;
        // Looks at the last character, so a format in the list must not be empty.
        for (const char* format : all)
            if (format[std::strlen(format) - 1] == '.') withPeriod.push_back(format);
        return withPeriod;
    }();
    for (const char* format : own)
        if (Fills(format, written)) return written;
    // Takes off one period only, so a text that was recorded with a period and given another keeps
    // its own.
    written.pop_back();
    return written;
}

TokenizeErrorText FormatTokenizeError(const ParseError& error) {
    TokenizeErrorText text;
    // Columns count from 1 here as in every other diagnostic and problem line.
    text.headline = FormatHeadline(kTokenizeHeadline, error.line, error.column + 1);
    // For a code outside the table the detail stays empty and only the headline is given.
    if (const char* detail = TokenizeErrorFormat(error.code)) text.detail = detail;
    return text;
}
