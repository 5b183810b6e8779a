// The project mode's command line: which arguments select it, and what they ask for.
#pragma once

#include <string>
#include <vector>

struct ProjectOptions {
    bool batch = false;
    bool check = false;          // convert in memory only
    std::string outputDir;       // when not check
    unsigned jobs = 0;           // 0: the number of processors
    std::string reportPath;      // empty: no report; "-": standard output
    std::string htmlPath;        // empty: no review page
    bool quiet = false;
    std::vector<std::string> paths;
};

// True when the arguments hold an option of the project mode; the single-file form is used otherwise.
bool IsProjectCommandLine(int argc, char** argv);

// Reads the project mode's arguments (after the program name). On a usage error returns false
// with the reason in error.
bool ParseProjectOptions(const std::vector<std::string>& args, ProjectOptions& options, std::string& error);

// The usage text of both forms, each line ending in a line feed.
const char* ProjectUsage();
