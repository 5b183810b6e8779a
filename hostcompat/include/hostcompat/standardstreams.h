// The process's standard streams as the platform has them: whether one is a terminal, standard
// output switched to binary, and a closed one held so that no file the run opens takes its place.
#pragma once

#include <cstdio>

namespace hostcompat {

// True when stream (stdin, stdout or stderr) is a terminal (on Windows a character device).
bool IsTerminal(std::FILE* stream);

// Standard output writes its bytes as they are from here on: Windows' text mode would write
// each line feed as CR LF. What it holds so far is written out first. Nothing to do on POSIX.
void SetBinaryOutput();

// Puts a descriptor that cannot be written on each closed standard stream (POSIX: /dev/null
// opened the other way round), so that no file the run opens takes its number and receives the
// lines meant for the console, while a write to it still fails and is reported.
void HoldClosedStandardStreams();

}  // namespace hostcompat
