// Rewriting a syntax file in place: a backup first when asked, then the new bytes through an
// atomic replace that keeps the file's permissions.
#pragma once

#include <string>

// Replaces path's content by bytes; original is its content as read, kept as path+backupSuffix
// first when the suffix is not empty. Returns the reason when nothing was rewritten, else empty.
// A file reached through a symbolic link (itself or a folder of its path as written), or whose
// backup name is taken, is left as it is.
// Why path may not be rewritten in place (a symbolic link, itself or a folder of its path as
// written), else empty; --diff shows such a file as --in-place leaves it.
std::string InPlaceRefusal(const std::string& path);

std::string RewriteInPlace(const std::string& path, const std::string& original, const std::string& bytes,
                           const std::string& backupSuffix);
