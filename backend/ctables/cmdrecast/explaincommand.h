// `cmdrecast --explain CODE`: what a diagnostic code means and what to write instead.
#pragma once

// True when the arguments ask for an explanation (--explain first).
bool IsExplainCommandLine(int argc, char** argv);

// Prints the explanation of the code on standard output and returns 0; an unknown code or a
// wrong command line is a usage error on standard error, status 2.
int RunExplain(int argc, char** argv);
