// Writing a new job file: never over an existing file, never left half-written.
#pragma once

#include <string>

enum class JobFileResult { Written, Exists, CannotCreate, CannotWrite };

// Writes bytes as a new file name: an existing name, even one taken a moment ago, is never
// replaced or written through, and a kill, crash or failed write leaves nothing under the name.
JobFileResult WriteNewJobFile(const std::string& name, const std::string& bytes);

// Replaces the job file name by bytes, through the same temporary file and atomic move.
JobFileResult ReplaceJobFile(const std::string& name, const std::string& bytes);

// True when name is a regular file, not a link or anything else: the only job file replaced.
bool IsPlainJobFile(const std::string& name);
