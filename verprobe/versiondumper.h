// The verprobe report: fixed version block, first translation, string values and a raw dump.
#pragma once

#include <cstdio>

namespace verprobe {

// Prints the report for fileName (nullptr when none was given) to out. Every failure is a line
// of the report; there is no error result.
void DumpVersionInfo(const char* fileName, std::FILE* out);

}  // namespace verprobe
