// Why an output of the project mode was not written, in the words of its problem line.
#pragma once

#include <string>

#include "atomicfile/atomicfile.h"

// "cannot replace PATH: its folder cannot be written" for a refused replace, else
// "cannot write PATH: " and the system's text for error.
std::string OutputFailure(const std::string& path, atomicfile::Result result, int error);
