// The options of both command-line forms in one table: each option's names, argument, texts,
// forms and exclusions, from which the project mode's detector and parser, --help and the usage
// lines are made (and against which a test holds the manual page's option list).
#pragma once

#include <string>
#include <vector>

enum class OptionId {
    kBatch,
    kKeepLayout,
    kBackup,
    kBreakLinks,
    kColour,
    kJobs,
    kReport,
    kHtml,
    kEncoding,
    kSarif,
    kOnly,
    kExclude,
    kQuiet,
    kStrict,
    kOutputDir,
    kCheck,
    kDiff,
    kInPlace,
    kExplain,
    kHelp,
    kVersion,
};

// The command-line forms an option belongs to (bits).
enum OptionForm : unsigned {
    kSingleFileForm = 1,  // cmdrecast [--keep-layout] [-b | /b] inputFile outputFile
    kProjectForm = 2,     // cmdrecast [options] --output-dir DIR PATH... and its siblings
    kInfoForm = 4,        // cmdrecast --explain CODE, --help, --version: alone on the line
};

struct OptionSpec {
    OptionId id;
    const char* name;         // "-j", "--check"
    const char* otherName;    // the second spelling ("--jobs", "/b"), or nullptr
    const char* argument;     // what the value stands for ("N"), or nullptr for a switch
    unsigned forms;           // OptionForm bits
    // One of the project mode's output modes: at most one may be given, and one must be.
    bool outputMode;
    const char* needs;        // another option it is meaningful only with, or nullptr
    bool attachedCount;       // also written with its count joined to it ("-j4")
    // The usage's text for it (an output mode: its form line's); "\n" starts a continuation
    // line. nullptr: the usage does not list it.
    const char* usageText;
    // --help's text where it says it otherwise than the usage (nullptr: the usage's own text;
    // "": not listed), and its place in --help's project options (0: in table order).
    const char* helpText;
    int helpRank;
    // An output mode's --help form line where it names more than "LABEL PATH..." (nullptr).
    const char* helpForm;
};

// Every option, in the usage's order; the output modes in the order of their form lines.
const std::vector<OptionSpec>& OptionTable();
const OptionSpec& Option(OptionId id);

// "-j N, --jobs N", "-b, /b", "--output-dir DIR": the option as both texts name it.
std::string OptionLabel(const OptionSpec& option);
// The manual page's heading line of the option (".BI \-\-report " FILE"").
std::string OptionManHeading(const OptionSpec& option);

// An argument read as an option of the given form: the table's row and, when the argument
// carries it ("--jobs=3", "-j3"), its value. Returns nullptr when no option of that form is
// spelt so.
struct OptionMatch {
    const OptionSpec* option = nullptr;
    bool hasValue = false;
    std::string value;
};
OptionMatch MatchOption(const std::string& arg, OptionForm form);
// True when arg is spelt as an option name of the form although it does not begin with "-" ("/b").
bool IsSlashOption(const std::string& arg, OptionForm form);

// The usage text of both forms, each line ending in a line feed.
const char* UsageText();
// The whole --help text, every form and option.
const char* HelpText();
