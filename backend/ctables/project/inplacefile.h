// Rewriting a syntax file in place: a backup first when asked, then the new bytes through an
// atomic replace that keeps the file's mode, owner and group.
#pragma once

#include <string>

#include "atomicfile/atomicfile.h"

struct InPlaceRules {
    std::string backupSuffix;  // not empty: keep the original as PATH+SUFFIX first
    bool breakLinks = false;   // a file with other hard links is rewritten too (it then stands apart)
};

// Replaces path's content by bytes; original is its content as read, read the version of the
// file it was read from. Returns the reason when nothing was rewritten, else empty. A file
// reached through a symbolic link (itself or a folder of its path as written), with other hard
// links (unless rules.breakLinks), changed since it was read, whose folder takes no temporary
// file, or whose backup name is taken by anything but a copy of original, is left as it is.
std::string RewriteInPlace(const std::string& path, const atomicfile::FileIdentity& read, const std::string& original,
                           const std::string& bytes, const InPlaceRules& rules);
