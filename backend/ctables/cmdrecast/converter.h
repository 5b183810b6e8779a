// The converter program: command line, files, the loop over commands, exit status.
#pragma once

#include <istream>
#include <ostream>

// Runs cmdrecast with its command line; returns the exit status.
int RunConverter(int argc, char** argv);

// Converts every command of input into output under batch or interactive rules; returns 1
// when a lexical error stopped it, else 0. Conversion messages go to standard output.
int ConvertCommands(std::istream& input, std::ostream& output, bool batch);
