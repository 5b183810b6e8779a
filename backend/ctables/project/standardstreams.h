// Standard output as the project mode writes it: every write checked, and a closed standard
// stream kept from being taken over by a file the run opens.
#pragma once

// Puts a descriptor that cannot be written on each closed standard stream (POSIX: /dev/null
// opened the other way round), so that no file the run opens takes its number and receives the
// lines meant for the console, while a write to it still fails and is reported.
void HoldClosedStandardStreams();

// To be called right after each write to std::cout: 0 while every write so far succeeded, else
// the errno value of the first that failed (a full disk, /dev/full, a closed stream). Called
// from one thread only.
int CheckStandardOutput();

// Writes out what standard output still holds, then as CheckStandardOutput.
int FlushStandardOutput();
