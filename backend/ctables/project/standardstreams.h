// Standard output as the project mode writes it: every write checked, its first failure kept.
// (A closed standard stream is held by hostcompat/standardstreams.h.)
#pragma once

// To be called right after each write to std::cout: 0 while every write so far succeeded, else
// the errno value of the first that failed (a full disk, /dev/full, a closed stream). Called
// from one thread only.
int CheckStandardOutput();

// Writes out what standard output still holds, then as CheckStandardOutput.
int FlushStandardOutput();
