// Paths as text, one rule for every caller: a folder and a name joined, a path's folder, and the
// separators and drive letters the platform has ('/' everywhere; '\' and "C:" on Windows only,
// elsewhere they are characters of a name).
#pragma once

#include <cstddef>
#include <string>

namespace hostcompat {

// True when c separates folders in a path.
bool IsPathSeparator(char c);

// 2 when path begins with a drive letter and a colon (Windows only), else 0.
std::size_t DrivePrefixLength(const std::string& path);

// folder and name joined with "/", which every platform takes, so that a path is spelt alike
// everywhere; nothing added when folder is empty, ends with a separator or is a drive alone
// ("C:x" is x in the current folder of drive C).
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder part of path: up to its last separator, that one left out; empty when it has none.
std::string FolderOfPath(const std::string& path);

// path with each separator written as "/" (the form of URIs).
std::string SlashedPath(const std::string& path);

}  // namespace hostcompat
