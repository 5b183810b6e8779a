// The run a project command line asks for, resolved once from its options: the project mode,
// each file's job and the report read it instead of copies of its fields.
#pragma once

#include <string>
#include <vector>

#include "converter.h"
#include "projectoptions.h"

struct RunPlan {
    std::vector<std::string> paths;    // the files and folders given
    std::vector<std::string> exclude;  // shell patterns of relative paths a folder search leaves out
    OutputMode mode = OutputMode::kConvert;
    // What every file's conversion gets: the rules, the layout (kept with kDiff and kInPlace)
    // and the kinds converted; no observer, so the record keeps every command.
    ConvertOptions conversion;
    std::string only;           // --only as given, for the report; empty: both kinds
    std::string outputDir;      // kConvert: where the outputs go; empty otherwise
    std::string backupSuffix;   // kInPlace: keep the original as NAME+SUFFIX first
    bool breakLinks = false;    // kInPlace: rewrite a file with other hard links too
    std::string currentFolder;  // kDiff: the headers name files relative to it (DiffPath)
    std::string reportPath;     // the JSON report; empty: none; "-": standard output
    std::string htmlPath;       // the review page; empty: none
    std::string sarifPath;      // the SARIF log; empty: none
    std::string encoding;       // how the report shows the files' text (--encoding); empty: the default
    unsigned jobs = 1;          // files converted at once
    bool quiet = false;         // no problem lines
    bool strict = false;        // a command converted with notes fails the exit status
    bool colour = false;        // the diff in colour
    // The report, or the diff, on standard output: the console lines go to standard error.
    bool consoleOnStandardError = false;
};

// The plan of options read without a usage error. currentFolder: where a diff's paths are
// relative to (kDiff); processors: the default number of jobs.
RunPlan ResolveRunPlan(const ProjectOptions& options, const std::string& currentFolder, unsigned processors);
