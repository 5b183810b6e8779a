// Many staged outputs made durable by one flush instead of one each: write and Stage() them
// all, SyncStaged(), Install() each, then SyncFolders() for their folder entries.
#pragma once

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

}  // namespace atomicfile
