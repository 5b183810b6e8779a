// Scratch files: anonymous files for the process's own use, gone when closed or when the process
// ends, and read and written at 64-bit offsets.
#pragma once

#include <cstdio>

namespace hostcompat {

// A new scratch file open for reading and writing, in binary; null when none can be made.
// On POSIX it has no name at all; on Windows it lies in the user's temporary folder and is
// deleted on close.
std::FILE* OpenScratchFile();

// fseek with an offset beyond 2 GiB: true when the position was set.
bool SeekFile(std::FILE* file, long long offset, int whence);

}  // namespace hostcompat
