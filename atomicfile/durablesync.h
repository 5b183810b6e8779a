// The platform's part of a durable batch (durablebatch.h): one flush for many staged files, and
// for the folder entries of many installed ones.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "atomicfile/atomicfile.h"

namespace atomicfile {

// Makes the content of the staged files (direct outputs are skipped) durable: on Linux one
// syncfs() per file system they are on, elsewhere the platform's flush of each. 0, or the errno
// of the first failure (then none of them may be taken as durable).
int SyncStaged(const std::vector<AtomicFile*>& files);

// The folder whose entry installing target changes, as SyncFolders() takes it.
std::string EntryFolder(const std::string& target);

// Makes the entries of those folders durable: on Linux one syncfs() per file system, elsewhere
// each folder's flush (nothing on Windows, where each move is written through).
void SyncFolders(const std::set<std::string>& folders);

}  // namespace atomicfile
