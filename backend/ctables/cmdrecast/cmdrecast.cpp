// cmdrecast: converts a command-syntax file, rewriting TABLES and IGRAPH commands.
#include "converter.h"

int main(int argc, char** argv) { return RunConverter(argc, argv); }
