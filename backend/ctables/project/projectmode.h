// The project mode of cmdrecast: many files and folders at once, a check mode and a report.
#pragma once

// Runs `cmdrecast [options] --output-dir DIR PATH...` or `--check PATH...`; returns 0 when
// everything converted, 1 when anything did not, 2 for a usage error.
int RunProject(int argc, char** argv);
