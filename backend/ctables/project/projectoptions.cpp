// Project-mode arguments: options may come in any order before or between the paths; "--"
// makes every later argument a path.
#include "projectoptions.h"

#include <algorithm>

#include "optiontable.h"

#include "hostcompat/textcodec.h"

namespace {

// Turns the project mode's arguments into a ProjectOptions, or into a message about the first
// problem found. ParseProjectOptions walks the arguments once, hands each matched option to Apply
// and marks it as given by its position in the option table. Rules that span several options, such
// as clashing output modes or an option that needs another, are tested after the walk, so the
// order of the arguments does not affect them. When parsing returns false, options may already
// hold the values read up to then.
bool ParseJobs(const std::string& text, unsigned& jobs) {
    // At most six digits keeps std::stoul from throwing and the result within unsigned: "000004"
    // gives 4, while "1000000", "-1" and "4x" are refused.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long n = std::stoul(text);
    // Zero is refused because jobs == 0 is the default that stands for the number of processors.
    if (n == 0) return false;
    jobs = static_cast<unsigned>(n);
    return true;
}

bool NeedsText(const std::string& text, const char* name, const char* what, std::string& error) {
    if (!text.empty()) return true;
    error = std::string("option ") + name + " needs " + what;
    return false;
}

// What one option of the table does to the options read so far; false with the reason in error
// when its value is not one it takes.
bool Apply(OptionId id, const std::string& text, ProjectOptions& options, std::string& error) {
    switch (id) {
    case OptionId::kBatch:
        options.batch = true;
        return true;
    case OptionId::kKeepLayout:
        options.keepLayout = true;
        return true;
    case OptionId::kCheck:
    case OptionId::kDiff:
    case OptionId::kInPlace:
        // Nothing is stored here; ParseProjectOptions marks the option as given after this returns
        // true and derives options.mode from those marks.
        return true;  // the output mode is settled once every option is read
    case OptionId::kBreakLinks:
        options.breakLinks = true;
        return true;
    case OptionId::kBackup:
        if (!NeedsText(text, "--backup", "a suffix", error)) return false;
        options.backupSuffix = text;
        return true;
    case OptionId::kColour:
        if (text == "auto") {
            options.colour = ColourChoice::kAuto;
        } else if (text == "always") {
            options.colour = ColourChoice::kAlways;
        } else if (text == "never") {
            options.colour = ColourChoice::kNever;
        } else {
            error = "option --color takes never, always or auto: " + text;
            return false;
        }
        return true;
    case OptionId::kEncoding:
        // The name is checked while parsing, so a misspelt encoding ends as a usage error here.
        if (!hostcompat::IsKnownEncoding(text)) {
            error = "unknown encoding " + text;
            return false;
        }
        options.encoding = text;
        return true;
    case OptionId::kQuiet:
        options.quiet = true;
        return true;
    case OptionId::kStrict:
        options.strict = true;
        return true;
    case OptionId::kOutputDir:
        if (!NeedsText(text, "--output-dir", "a folder", error)) return false;
        options.outputDir = text;
        return true;
    case OptionId::kReport:
        if (!NeedsText(text, "--report", "a file", error)) return false;
        options.reportPath = text;
        return true;
    case OptionId::kHtml:
        // "-" is passed on as empty text and so refused with the same message: unlike --report,
        // this option takes no standard output.
        if (!NeedsText(text == "-" ? std::string() : text, "--html", "a file", error)) return false;
        options.htmlPath = text;
        return true;
    case OptionId::kOnly:
        if (text != "tables" && text != "igraph") {
            error = "option --only takes tables or igraph: " + text;
            return false;
        }
        options.only = text;
        return true;
    case OptionId::kExclude:
        if (!NeedsText(text, "--exclude", "a pattern", error)) return false;
        // Patterns add up over repeated options, whereas a repeated option with a single value
        // keeps the last one.
        options.exclude.push_back(text);
        return true;
    case OptionId::kSarif:
        if (!NeedsText(text == "-" ? std::string() : text, "--sarif", "a file", error)) return false;
        options.sarifPath = text;
        return true;
    case OptionId::kJobs:
        if (!ParseJobs(text, options.jobs)) {
            error = "the number of jobs must be a whole number from 1: " + text;
            return false;
        }
        return true;
    case OptionId::kExplain:
    case OptionId::kHelp:
    case OptionId::kVersion:
        break;  // not options of the project form
    }
    return false;
}

}  // namespace

bool IsProjectCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const OptionMatch match = MatchOption(argv[i], kProjectForm);
        // The options the single-file form shares (-b, --keep-layout) select nothing.
        if (match.option != nullptr && match.option->forms == kProjectForm) return true;
    }
    return false;
}

bool ParseProjectOptions(const std::vector<std::string>& args, ProjectOptions& options, std::string& error) {
    const std::vector<OptionSpec>& table = OptionTable();
    std::vector<bool> given(table.size(), false);
    // The index is the option's distance from the start of the table, so the reference must be to
    // an element of the table itself; a copied OptionSpec would give a meaningless index.
    auto wasGiven = [&](const OptionSpec& option) { return given[static_cast<std::size_t>(&option - table.data())]; };
    bool pathsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" count as paths. Other arguments are paths when they
        // start with neither a dash nor a slash option's form; after "--" even a second "--" is
        // one.
        if (pathsOnly || arg.empty() || arg == "-" || (arg[0] != '-' && !IsSlashOption(arg, kProjectForm))) {
            options.paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            pathsOnly = true;
            continue;
        }
        OptionMatch match = MatchOption(arg, kProjectForm);
        if (match.option == nullptr) {
            error = "unknown option " + arg;
            return false;
        }
        // An option's value follows "=" or is the next argument.
        if (match.option->argument != nullptr && !match.hasValue) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            // Moving i past the value keeps it from being read again as a path or option. The next
            // argument is taken whatever it looks like, so "--backup --diff" sets the suffix to
            // "--diff" and does not select the diff.
            match.value = args[++i];
        }
        if (!Apply(match.option->id, match.value, options, error)) return false;
        given[static_cast<std::size_t>(match.option - table.data())] = true;
    }
    // Output modes exclude each other, the later of the table named first; one must be given.
    std::vector<const OptionSpec*> modes;
    for (const OptionSpec& option : table)
        if (option.outputMode) modes.push_back(&option);
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list is skipped. With modes A, B, C in the table and A and C given, later is 2 and
    // earlier 0, which yields "C and A exclude each other".
    for (std::size_t later = modes.size(); later-- > 0;) {
        if (!wasGiven(*modes[later])) continue;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (!wasGiven(*modes[earlier])) continue;
            error = std::string(modes[later]->name) + " and " + modes[earlier]->name + " exclude each other";
            return false;
        }
    }
    if (std::none_of(modes.begin(), modes.end(), [&](const OptionSpec* mode) { return wasGiven(*mode); })) {
        error = "give ";
        // The first label has no separator, the last gets " or " and those between get ", ": three
        // modes read "give A, B or C".
        for (std::size_t m = 0; m < modes.size(); ++m)
            error += (m == 0 ? "" : m + 1 == modes.size() ? " or " : ", ") + OptionLabel(*modes[m]);
        return false;
    }
    for (const OptionSpec& option : table) {
        if (option.needs == nullptr || !wasGiven(option)) continue;
        // needs holds the other option as it is spelled on the command line, so it is looked up
        // like an argument to reach its mark. A spelling that matches nothing counts as not given.
        const OptionMatch needed = MatchOption(option.needs, kProjectForm);
        if (needed.option != nullptr && wasGiven(*needed.option)) continue;
        error = std::string(option.name) + " needs " + option.needs;
        return false;
    }
    const bool diff = wasGiven(Option(OptionId::kDiff));
    const bool inPlace = wasGiven(Option(OptionId::kInPlace));
    const bool check = wasGiven(Option(OptionId::kCheck));
    if (diff && options.reportPath == "-") {
        error = "--diff and --report - both write to standard output";
        return false;
    }
    // kConvert is what remains when none of the three marks is set.
    options.mode = diff ? OutputMode::kDiff
                 : inPlace ? OutputMode::kInPlace
                 : check ? OutputMode::kCheck
                 : OutputMode::kConvert;
    // Set after the walk, so both modes keep the layout even when --keep-layout was not given.
    if (diff || inPlace) options.keepLayout = true;
    if (options.paths.empty()) {
        error = "no file or folder to convert";
        return false;
    }
    return true;
}

const char* ProjectUsage() { return UsageText(); }
