// The operating system's view of one folder, as the search for syntax files needs it.
#pragma once

#include <string>
#include <vector>

struct SearchEntry {
    std::string name;
    bool folder = false;  // a folder, or a link to one
    bool link = false;    // a link (or on Windows a reparse point): what it names is elsewhere
};

// The entries of folder, in no particular order: a link to a file, or to nothing, is listed as a
// file; a link to a folder as a folder that is a link, never to be entered. False with the
// reason when the folder cannot be read.
bool ListSearchEntries(const std::string& folder, std::vector<SearchEntry>& entries, std::string& reason);
