// The option table of both command-line forms, and the texts made from it.
#include "optiontable.h"

#include <algorithm>
#include <cstring>

#include "messages.h"

namespace {

// Holds one table of command-line options and derives three things from it: the usage and --help
// texts, the manual page's headings, and the matching of arguments. A row's forms bits, its
// outputMode flag and whether its texts are null or empty decide where it appears, so adding or
// changing an option is mostly a matter of its row. The render functions walk the table several
// times, once for each section, and the two public text functions keep their results after the
// first call. Matches are handed out as pointers into the table, which is constant and stays in
// place until the program ends.
constexpr unsigned kBoth = kSingleFileForm | kProjectForm;

// The usage and --help word some options differently: the usage is the short reminder after a
// usage error, --help the longer account; both texts are kept as users have them.
const std::vector<OptionSpec> kOptions = {
    {OptionId::kBatch, "-b", "/b", nullptr, kBoth, false, nullptr, false,
     "batch rules (default: interactive rules)",
     "read the input under batch syntax rules (default: interactive rules)", 0, nullptr},
    {OptionId::kKeepLayout, "--keep-layout", nullptr, nullptr, kBoth, false, nullptr, false,
     "change only the converted commands; every other byte stays",
     "change only the converted commands: every other byte of the input\n"
     "(blank lines, line ends, comments, a missing last line end) stays as it is", 0, nullptr},
    {OptionId::kBackup, "--backup", nullptr, "SUFFIX", kProjectForm, false, "--in-place", false,
     "with --in-place: first keep the original as NAME+SUFFIX", nullptr, 12, nullptr},
    {OptionId::kBreakLinks, "--break-links", nullptr, nullptr, kProjectForm, false, "--in-place", false,
     "with --in-place: also rewrite a file with other hard links", nullptr, 13, nullptr},
    {OptionId::kColour, "--color", nullptr, "WHEN", kProjectForm, false, nullptr, false,
     "colour the diff: never, always, auto (on a terminal; default)",
     "colour the diff: never, always or auto (on a terminal; the default)", 14, nullptr},
    {OptionId::kJobs, "-j", "--jobs", "N", kProjectForm, false, nullptr, true,
     "files converted at once (default: the number of processors)", nullptr, 1, nullptr},
    {OptionId::kReport, "--report", nullptr, "FILE", kProjectForm, false, nullptr, false,
     "also write the report as JSON (FILE \"-\": standard output)", nullptr, 2, nullptr},
    {OptionId::kHtml, "--html", nullptr, "FILE", kProjectForm, false, nullptr, false,
     "also write the report as a review page (one HTML file)", nullptr, 3, nullptr},
    {OptionId::kEncoding, "--encoding", nullptr, "NAME", kProjectForm, false, nullptr, false,
     "the files' code page, for the report and the review page (cp949, GBK, ...)",
     "the files' code page (cp949, GBK, ...) for the report and review page", 4, nullptr},
    {OptionId::kSarif, "--sarif", nullptr, "FILE", kProjectForm, false, nullptr, false,
     "also write the problems as a SARIF 2.1.0 log", nullptr, 6, nullptr},
    {OptionId::kOnly, "--only", nullptr, "KIND", kProjectForm, false, nullptr, false,
     "convert only tables or igraph commands; copy the others as they are",
     "convert only tables or only igraph commands; copy the others", 7, nullptr},
    {OptionId::kExclude, "--exclude", nullptr, "PATTERN", kProjectForm, false, nullptr, false,
     "leave out what a folder search finds whose relative path matches\n"
     "the shell pattern (* ? [...]; repeatable)",
     "leave out what a folder search finds whose relative path\n"
     "matches the shell pattern (* ? [...]); repeatable", 8, nullptr},
    {OptionId::kQuiet, "-q", "--quiet", nullptr, kProjectForm, false, nullptr, false,
     "only the summary line, no problem lines", nullptr, 5, nullptr},
    {OptionId::kStrict, "--strict", nullptr, nullptr, kProjectForm, false, nullptr, false,
     "exit status 1 also when a command converted with notes",
     "count a command converted with notes as not converted (exit status)", 9, nullptr},
    {OptionId::kOutputDir, "--output-dir", nullptr, "DIR", kProjectForm, true, nullptr, false,
     "convert every syntax file found into DIR", "", 0, nullptr},
    {OptionId::kCheck, "--check", nullptr, nullptr, kProjectForm, true, nullptr, false,
     "convert in memory only; write no syntax file", "", 0, nullptr},
    {OptionId::kDiff, "--diff", nullptr, nullptr, kProjectForm, true, nullptr, false,
     "print what --keep-layout would change, as a diff",
     "write no file; print a unified diff of what --keep-layout would change", 10, nullptr},
    {OptionId::kInPlace, "--in-place", nullptr, nullptr, kProjectForm, true, nullptr, false,
     "rewrite each file that changes, keeping its layout",
     "rewrite each file that changes, keeping its layout and permissions", 11,
     "--in-place [--backup SUFFIX] PATH..."},
    {OptionId::kExplain, "--explain", nullptr, "CODE", kInfoForm, false, nullptr, false, nullptr,
     "what a problem line's code (such as T004) means, with an example\n"
     "and what to write instead", 0, nullptr},
    {OptionId::kHelp, "--help", nullptr, nullptr, kInfoForm, false, nullptr, false, nullptr,
     "show this help and exit", 0, nullptr},
    {OptionId::kVersion, "--version", nullptr, nullptr, kInfoForm, false, nullptr, false, nullptr,
     "show the program name and version and exit", 0, nullptr},
};

// Where the text column starts, counted from the line's start: --help's single-file and
// information options, its project options, the usage's options, the usage's form lines.
constexpr std::size_t kHelpColumn = 14;
constexpr std::size_t kHelpProjectColumn = 18;
constexpr std::size_t kUsageColumn = 22;
// Unlike the other columns, this one is added to the length of the form line's prefix in
// RenderUsage: 27 plus the 21 characters of " cmdrecast [options] " puts the text at column 48.
constexpr std::size_t kUsageFormColumn = 27;

// label then text from column on (two blanks after a label that reaches it); each continuation
// line of text starts at the column.
std::string Row(const std::string& indent, const std::string& label, const char* text, std::size_t column) {
    std::string line = indent + label;
    // The comparison also keeps the unsigned subtraction from wrapping. With column 14, "  -b, /b"
    // has 8 characters and gets 6 blanks, while "  --keep-layout" has 15 and gets two, so its
    // first line starts at 17 and its continuation lines at 14.
    line += line.size() < column ? std::string(column - line.size(), ' ') : std::string(2, ' ');
    for (const char* at = text; *at != '\0'; ++at) {
        line += *at;
        // A text must not end in a line feed itself: that would leave a line of blanks, since Row
        // adds the last line feed.
        if (*at == '\n') line += std::string(column, ' ');
    }
    return line + "\n";
}

// Null and "" differ here: null falls back to the usage's text, while "" is returned as it is and
// makes Listed drop the row. A row without a usage text, such as --explain, therefore needs its
// own help text.
const char* HelpTextOf(const OptionSpec& option) {
    return option.helpText != nullptr ? option.helpText : option.usageText;
}

bool Listed(const char* text) { return text != nullptr && *text != '\0'; }

// compare cuts the range to the text's length, so a text shorter than the prefix gives false
// instead of reading past its end.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Output modes come first as form lines, then the remaining options. The form lines go to Row
// without asking Listed, so an output mode needs a usageText that is not null. The information
// options drop out of the second pass because theirs is null.
std::string RenderUsage() {
    std::string text = std::string(msg::kUsage1) + "\n " + msg::kSingleFileFormLine + "\n";
    for (const OptionSpec& option : kOptions)
        if (option.outputMode)
            text += Row(" cmdrecast [options] ", OptionLabel(option) + " PATH...", option.usageText,
                        kUsageFormColumn + std::strlen(" cmdrecast [options] "));
    text += msg::kUsageOptions;
    for (const OptionSpec& option : kOptions)
        if (!option.outputMode && Listed(option.usageText))
            text += Row("  ", OptionLabel(option), option.usageText, kUsageColumn);
    return text + msg::kUsageClosing;
}

std::string RenderHelp() {
    std::string text = std::string("Usage: ") + msg::kSingleFileFormLine + "\n";
    for (const OptionSpec& option : kOptions)
        if (option.outputMode)
            text += std::string("       cmdrecast [options] ") +
                    (option.helpForm != nullptr ? option.helpForm : OptionLabel(option) + " PATH...") + "\n";
    // The information options: each with an argument on a line of its own, the switches on one.
    std::string switches;
    for (const OptionSpec& option : kOptions) {
        if ((option.forms & kInfoForm) == 0) continue;
        // --explain CODE gets its own line, while --help and --version are gathered and end up as
        // "--help | --version" on one line.
        if (option.argument != nullptr)
            text += "       cmdrecast " + OptionLabel(option) + "\n";
        else
            switches += (switches.empty() ? "" : " | ") + std::string(option.name);
    }
    text += "       cmdrecast " + switches + "\n" + msg::kHelpIntro;
    std::vector<const OptionSpec*> project;
    for (const OptionSpec& option : kOptions) {
        // -b and --keep-layout carry the project bit too, but are taken here first and so are
        // printed once. These rows skip the Listed test, so their text must not be null.
        // --output-dir and --check have an empty help text and appear only in the form lines
        // above.
        if ((option.forms & kSingleFileForm) != 0)
            text += Row("  ", OptionLabel(option), HelpTextOf(option), kHelpColumn);
        else if (option.forms == kProjectForm && Listed(HelpTextOf(option)))
            project.push_back(&option);
    }
    // Ranks replace the table's order: --backup is the third row but has rank 12, so it follows
    // --in-place with rank 11. Rows of equal rank would keep their table order, and a listed row
    // left at 0 would come before the ranked ones.
    std::stable_sort(project.begin(), project.end(),
                     [](const OptionSpec* a, const OptionSpec* b) { return a->helpRank < b->helpRank; });
    text += msg::kHelpProjectMode;
    for (const OptionSpec* option : project)
        text += Row("  ", OptionLabel(*option), HelpTextOf(*option), kHelpProjectColumn);
    text += msg::kHelpProjectStatus;
    for (const OptionSpec& option : kOptions)
        if ((option.forms & kInfoForm) != 0) text += Row("  ", OptionLabel(option), HelpTextOf(option), kHelpColumn);
    return text + msg::kHelpStatus;
}

// Roff's form of an option name: each minus escaped.
std::string Roff(const char* name) {
    std::string text;
    for (const char* at = name; *at != '\0'; ++at) {
        if (*at == '-') text += '\\';
        text += *at;
    }
    return text;
}

}  // namespace

// The vector is filled during static initialization, so an initializer of a static object in
// another source file must not count on it being ready.
const std::vector<OptionSpec>& OptionTable() { return kOptions; }

// Searches by id, so the rows need not follow the order of the enumeration. An id added without a
// row would get the first row, -b, and no error.
const OptionSpec& Option(OptionId id) {
    for (const OptionSpec& option : kOptions)
        if (option.id == id) return option;
    return kOptions.front();  // every id has its row
}

// The argument is repeated after the second name, giving "-j N, --jobs N"; a switch with two names
// gives "-q, --quiet".
std::string OptionLabel(const OptionSpec& option) {
    const std::string argument = option.argument != nullptr ? std::string(" ") + option.argument : "";
    std::string label = option.name + argument;
    if (option.otherName != nullptr) label += std::string(", ") + option.otherName + argument;
    return label;
}

std::string OptionManHeading(const OptionSpec& option) {
    if (option.otherName != nullptr) {
        if (option.argument == nullptr) return ".BR " + Roff(option.name) + " \", \" " + Roff(option.otherName);
        const std::string argument = std::string(" \\fI") + option.argument + "\\fR";
        // .BR alternates bold and roman, so the italic argument has to be switched on and off
        // inside the roman pieces. For -j this gives .BR \-j " \fIN\fR, " \-\-jobs " \fIN\fR".
        return ".BR " + Roff(option.name) + " \"" + argument + ", \" " + Roff(option.otherName) + " \"" + argument +
               "\"";
    }
    if (option.argument == nullptr) return ".B " + Roff(option.name);
    // .BI joins its pieces without a space, so the blank before the argument has to stand inside
    // the quotes.
    return ".BI " + Roff(option.name) + " \" " + option.argument + "\"";
}

// Tries the rows in table order and returns the first that fits. The exact name is tested before
// the joined forms, and hasValue stays false for it even when the option takes an argument: for
// "--jobs" the caller has to find the value elsewhere.
OptionMatch MatchOption(const std::string& arg, OptionForm form) {
    OptionMatch match;
    for (const OptionSpec& option : kOptions) {
        if ((option.forms & form) == 0) continue;
        if (arg == option.name || (option.otherName != nullptr && arg == option.otherName)) {
            match.option = &option;
            return match;
        }
        // A switch takes no value, so "--check=1" matches nothing.
        if (option.argument == nullptr) continue;
        // A long name takes its value after "=" too; a count may be joined to its short name.
        for (const char* name : {option.name, option.otherName}) {
            // The "=" must follow the whole name: "--jobs=3" gives "3" and "--jobs=" gives an
            // empty value with hasValue true, but "--jobsx" does not match. The short "-j=3" is
            // refused here and again below, as "=" is no digit.
            if (name == nullptr || !StartsWith(name, "--") || !StartsWith(arg, std::string(name) + "=")) continue;
            match = {&option, true, arg.substr(std::strlen(name) + 1)};
            return match;
        }
        // Only digits may follow the short name: "-j4" gives "4", "-jx" nothing. The number's size
        // is not looked at, so "-j0" matches with "0".
        if (option.attachedCount && arg.size() > std::strlen(option.name) && StartsWith(arg, option.name) &&
            arg.find_first_not_of("0123456789", std::strlen(option.name)) == std::string::npos) {
            match = {&option, true, arg.substr(std::strlen(option.name))};
            return match;
        }
    }
    return match;
}

// An empty argument is turned away before its first character is read. In the present table only
// "/b" can pass, and only for the single-file and project forms, so a path spelt exactly "/b"
// counts as the option too.
bool IsSlashOption(const std::string& arg, OptionForm form) {
    if (arg.empty() || arg[0] == '-') return false;
    const OptionMatch match = MatchOption(arg, form);
    return match.option != nullptr && !match.hasValue;
}

// The text is built on the first call, and the pointer returned belongs to the static string: it
// stays valid until the program exits and must not be freed.
const char* UsageText() {
    static const std::string text = RenderUsage();
    return text.c_str();
}

const char* HelpText() {
    static const std::string text = RenderHelp();
    return text.c_str();
}
