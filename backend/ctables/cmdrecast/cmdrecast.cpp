// cmdrecast: converts a command-syntax file, rewriting TABLES and IGRAPH commands; with the
// project options, converts or checks whole folders of them.
#include "converter.h"
#include "projectmode.h"
#include "projectoptions.h"

int main(int argc, char** argv) {
    if (IsProjectCommandLine(argc, argv)) return RunProject(argc, argv);
    return RunConverter(argc, argv);
}
