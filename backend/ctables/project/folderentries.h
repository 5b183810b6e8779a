// The operating system's view of one folder, as the search for syntax files needs it.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The entries of folder worth a look: each name with true for a folder to enter, false for
// anything else (a link to a file, or to nothing, is listed as a file; a link to a folder is left
// out, never followed). False with the reason when the folder cannot be read.
bool ListSearchEntries(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries,
                       std::string& reason);
