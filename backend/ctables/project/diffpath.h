// The paths a diff's headers give its files: clean and relative to the current folder, as
// git apply and patch -p1 run there take them ("a/Grafiken/x.sps", never "a/./x" or "a//abs").
#pragma once

#include <string>

// The current folder as a name; empty when it cannot be told.
std::string CurrentFolder();

// path as a relative path below folder (the current folder) with "/" between its parts: "." and
// empty parts dropped, "x/../y" as "y", an absolute path made relative to folder; empty for the
// folder itself. False when the path does not lie within folder.
bool DiffPath(const std::string& path, const std::string& folder, std::string& clean);
