// Many staged outputs made durable by one flush instead of one each: write and Stage() them
// all, SyncStaged(), Install() each, then SyncFolders() for their folder entries.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "atomicfile/atomicfile.h"

namespace atomicfile {

// Makes the content of the staged files (null entries and direct outputs are skipped) durable:
// on Linux one syncfs() per file system they are on, elsewhere the platform's flush of each.
// 0, or the errno of the first failure (then none of them may be taken as durable).
int SyncStaged(const std::vector<AtomicFile*>& files);

// Makes the entries of installed targets durable: on Linux one syncfs() per file system of
// their folders, elsewhere each distinct folder's flush.
void SyncFolders(const std::vector<std::string>& targets);

// How many staged outputs a caller may hold at once: each holds a clean-up slot until it is
// installed, and where it stays open until then (everywhere but Linux) an open file too.
std::size_t MostStagedAtOnce();

}  // namespace atomicfile
