// Project-mode arguments: options may come in any order before or between the paths; "--"
// makes every later argument a path.
#include "projectoptions.h"

#include <cstring>

#include "hostcompat/textcodec.h"

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsJobsWithCount(const std::string& arg) {
    return arg.size() > 2 && StartsWith(arg, "-j") && arg.find_first_not_of("0123456789", 2) == std::string::npos;
}

bool ParseJobs(const std::string& text, unsigned& jobs) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long n = std::stoul(text);
    if (n == 0) return false;
    jobs = static_cast<unsigned>(n);
    return true;
}

}  // namespace

bool IsProjectCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--output-dir" || arg == "--check" || arg == "--diff" || arg == "--in-place" || arg == "--break-links" ||
            arg == "--backup" || StartsWith(arg, "--backup=") || arg == "--color" || StartsWith(arg, "--color=") ||
            arg == "-j" || arg == "--jobs" ||
            arg == "--report" || arg == "--html" || arg == "-q" || arg == "--quiet" || arg == "--strict" ||
            StartsWith(arg, "--output-dir=") ||
            arg == "--encoding" || StartsWith(arg, "--encoding=") ||
            arg == "--only" || StartsWith(arg, "--only=") || arg == "--exclude" ||
            StartsWith(arg, "--exclude=") || arg == "--sarif" || StartsWith(arg, "--sarif=") ||
            StartsWith(arg, "--jobs=") || StartsWith(arg, "--report=") || StartsWith(arg, "--html=") || IsJobsWithCount(arg))
            return true;
    }
    return false;
}

bool ParseProjectOptions(const std::vector<std::string>& args, ProjectOptions& options, std::string& error) {
    bool haveDir = false;
    bool diff = false;
    bool inPlace = false;
    bool haveBackup = false;
    bool pathsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (pathsOnly || arg.empty() || arg == "-" || (arg[0] != '-' && arg != "/b")) {
            options.paths.push_back(arg);
            continue;
        }
        // An option whose value is the next argument or follows "=".
        auto value = [&](const char* name, std::string& out) {
            std::string prefix = std::string(name) + "=";
            if (StartsWith(arg, prefix.c_str())) {
                out = arg.substr(prefix.size());
                return true;
            }
            if (i + 1 >= args.size()) {
                error = std::string("option ") + name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--") {
            pathsOnly = true;
        } else if (arg == "-b" || arg == "/b") {
            options.batch = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--keep-layout") {
            options.keepLayout = true;
        } else if (arg == "--diff") {
            diff = true;
        } else if (arg == "--in-place") {
            inPlace = true;
        } else if (arg == "--break-links") {
            options.breakLinks = true;
        } else if (arg == "--backup" || StartsWith(arg, "--backup=")) {
            if (!value("--backup", text)) return false;
            if (text.empty()) {
                error = "option --backup needs a suffix";
                return false;
            }
            options.backupSuffix = text;
            haveBackup = true;
        } else if (arg == "--color" || StartsWith(arg, "--color=")) {
            if (!value("--color", text)) return false;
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
        } else if (arg == "--encoding" || StartsWith(arg, "--encoding=")) {
            if (!value("--encoding", text)) return false;
            if (!hostcompat::IsKnownEncoding(text)) {
                error = "unknown encoding " + text;
                return false;
            }
            options.encoding = text;
        } else if (arg == "-q" || arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--output-dir" || StartsWith(arg, "--output-dir=")) {
            if (!value("--output-dir", text)) return false;
            if (text.empty()) {
                error = "option --output-dir needs a folder";
                return false;
            }
            options.outputDir = text;
            haveDir = true;
        } else if (arg == "--report" || StartsWith(arg, "--report=")) {
            if (!value("--report", text)) return false;
            if (text.empty()) {
                error = "option --report needs a file";
                return false;
            }
            options.reportPath = text;
        } else if (arg == "--html" || StartsWith(arg, "--html=")) {
            if (!value("--html", text)) return false;
            if (text.empty() || text == "-") {
                error = "option --html needs a file";
                return false;
            }
            options.htmlPath = text;
        } else if (arg == "--only" || StartsWith(arg, "--only=")) {
            if (!value("--only", text)) return false;
            if (text != "tables" && text != "igraph") {
                error = "option --only takes tables or igraph: " + text;
                return false;
            }
            options.only = text;
        } else if (arg == "--exclude" || StartsWith(arg, "--exclude=")) {
            if (!value("--exclude", text)) return false;
            if (text.empty()) {
                error = "option --exclude needs a pattern";
                return false;
            }
            options.exclude.push_back(text);
        } else if (arg == "--sarif" || StartsWith(arg, "--sarif=")) {
            if (!value("--sarif", text)) return false;
            if (text.empty() || text == "-") {
                error = "option --sarif needs a file";
                return false;
            }
            options.sarifPath = text;
        } else if (arg == "-j" || arg == "--jobs" || StartsWith(arg, "--jobs=") || IsJobsWithCount(arg)) {
            if (IsJobsWithCount(arg))
                text = arg.substr(2);
            else if (!value(arg == "-j" ? "-j" : "--jobs", text))
                return false;
            if (!ParseJobs(text, options.jobs)) {
                error = "the number of jobs must be a whole number from 1: " + text;
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (inPlace && (haveDir || options.check || diff)) {
        error = std::string("--in-place and ") + (haveDir ? "--output-dir" : options.check ? "--check" : "--diff") +
                " exclude each other";
        return false;
    }
    if (diff && (haveDir || options.check)) {
        error = std::string("--diff and ") + (haveDir ? "--output-dir" : "--check") + " exclude each other";
        return false;
    }
    if (options.check && haveDir) {
        error = "--check and --output-dir exclude each other";
        return false;
    }
    if (!options.check && !haveDir && !diff && !inPlace) {
        error = "give --output-dir DIR, --check, --diff or --in-place";
        return false;
    }
    if (haveBackup && !inPlace) {
        error = "--backup needs --in-place";
        return false;
    }
    if (options.breakLinks && !inPlace) {
        error = "--break-links needs --in-place";
        return false;
    }
    if (diff && options.reportPath == "-") {
        error = "--diff and --report - both write to standard output";
        return false;
    }
    options.mode = diff ? OutputMode::kDiff
                 : inPlace ? OutputMode::kInPlace
                 : options.check ? OutputMode::kCheck
                 : OutputMode::kConvert;
    if (diff || inPlace) options.keepLayout = true;
    if (options.paths.empty()) {
        error = "no file or folder to convert";
        return false;
    }
    return true;
}

const char* ProjectUsage() {
    return "Usage:\n"
           " cmdrecast [--keep-layout] [-b | /b] inputFile outputFile\n"
           " cmdrecast [options] --output-dir DIR PATH...   convert every syntax file found into DIR\n"
           " cmdrecast [options] --check PATH...            convert in memory only; write no syntax file\n"
           " cmdrecast [options] --diff PATH...             print what --keep-layout would change, as a diff\n"
           " cmdrecast [options] --in-place PATH...         rewrite each file that changes, keeping its layout\n"
           "options:\n"
           "  -b, /b              batch rules (default: interactive rules)\n"
           "  --keep-layout       change only the converted commands; every other byte stays\n"
           "  --backup SUFFIX     with --in-place: first keep the original as NAME+SUFFIX\n"
           "  --break-links       with --in-place: also rewrite a file with other hard links\n"
           "  --color WHEN        colour the diff: never, always, auto (on a terminal; default)\n"
           "  -j N, --jobs N      files converted at once (default: the number of processors)\n"
           "  --report FILE       also write the report as JSON (FILE \"-\": standard output)\n"
           "  --html FILE         also write the report as a review page (one HTML file)\n"
           "  --encoding NAME     the files' code page, for the report and the review page (cp949, GBK, ...)\n"
           "  --sarif FILE        also write the problems as a SARIF 2.1.0 log\n"
           "  --only KIND         convert only tables or igraph commands; copy the others as they are\n"
           "  --exclude PATTERN   leave out what a folder search finds whose relative path matches\n"
           "                      the shell pattern (* ? [...]; repeatable)\n"
           "  -q, --quiet         only the summary line, no problem lines\n"
           "  --strict            exit status 1 also when a command converted with notes\n"
           "A PATH is a file, or a folder searched for files ending in .sps in any letter case.\n"
           "cmdrecast --explain CODE tells what a problem line's code means and what to write instead.\n";
}
