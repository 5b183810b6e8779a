// The project mode's command line: which arguments select it, and what they ask for.
#pragma once

#include <string>
#include <vector>

// What the run does with each file's output.
enum class OutputMode {
    kConvert,  // write it under the output folder
    kCheck,    // discard it
    kDiff,     // print the diff of the layout-keeping output against the input
    kInPlace,  // rewrite the input with the layout-keeping output
};

enum class ColourChoice { kAuto, kAlways, kNever };

struct ProjectOptions {
    bool batch = false;
    OutputMode mode = OutputMode::kConvert;
    bool keepLayout = false;     // given, or implied by --diff and --in-place
    std::string backupSuffix;    // --in-place: keep the original as NAME+SUFFIX first
    bool breakLinks = false;     // --in-place: also rewrite a file with other hard links
    ColourChoice colour = ColourChoice::kAuto;  // of the diff
    std::string outputDir;       // mode kConvert
    unsigned jobs = 0;           // 0: the number of processors
    std::string reportPath;      // empty: no report; "-": standard output
    std::string htmlPath;        // empty: no review page
    std::string encoding;        // the files' code page for the report's text; empty: UTF-8 where valid, else Windows-1252
    bool quiet = false;
    std::string only;                  // --only: "tables" or "igraph"; empty: both kinds
    std::vector<std::string> exclude;  // --exclude: shell patterns of relative paths left out
    std::string sarifPath;             // --sarif: the problems as a SARIF log; empty: none
    bool strict = false;         // a command converted with notes fails the run's exit status
    std::vector<std::string> paths;
};

// True when the arguments hold an option of the project mode; the single-file form is used otherwise.
bool IsProjectCommandLine(int argc, char** argv);

// Reads the project mode's arguments (after the program name). On a usage error returns false
// with the reason in error.
bool ParseProjectOptions(const std::vector<std::string>& args, ProjectOptions& options, std::string& error);

// The usage text of both forms, each line ending in a line feed.
const char* ProjectUsage();
