// Writing a new job file: never over an existing file, never left half-written.
#pragma once

#include <string>

enum class JobFileResult { Written, Exists, CannotCreate, CannotWrite };

// Creates name exclusively (an existing file, even one that appeared a moment
// ago, is never truncated) and writes bytes in full; a file that could not be
// written in full is removed again.
JobFileResult WriteNewJobFile(const std::string& name, const std::string& bytes);
