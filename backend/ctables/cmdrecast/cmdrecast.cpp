// cmdrecast: converts a command-syntax file, rewriting TABLES and IGRAPH commands; with the
// project options, converts or checks whole folders of them.
#include "converter.h"
#include "explaincommand.h"
#include "hostcompat/filenames.h"
#include "projectmode.h"
#include "projectoptions.h"

int main(int argc, char** argv) {
    // File names travel as UTF-8 from here on (on Windows read from the UTF-16 command line).
    hostcompat::ArgumentVector words(argc, argv);
    argc = words.Count();
    argv = words.Values();
    if (IsExplainCommandLine(argc, argv)) return RunExplain(argc, argv);
    if (IsProjectCommandLine(argc, argv)) return RunProject(argc, argv);
    return RunConverter(argc, argv);
}
