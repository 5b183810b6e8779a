// The converter program: command line, files, the loop over commands, exit status.
#pragma once

// Runs cmdrecast with its command line; returns the exit status.
int RunConverter(int argc, char** argv);
