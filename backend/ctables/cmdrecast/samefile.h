// Whether two paths name one file, for refusing to write the output over the input; and what
// tells one file from another, for recognising a file however its path is spelt.
#pragma once

#include <string>
#include <tuple>

// True when both paths name one existing file, through whatever links or spellings.
bool SameFile(const char* a, const char* b);

// One file: its device and inode (on Windows its volume serial number and file index), the part
// of atomicfile::FileIdentity that says which file it is, ordered for sets and maps.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long index = 0;
    bool operator<(const FileIdentity& other) const {
        return std::tie(device, index) < std::tie(other.device, other.index);
    }
    bool operator==(const FileIdentity& other) const {
        return device == other.device && index == other.index;
    }
};

// The identity of the file or folder path names, links followed; false when it cannot be told.
bool IdentityOf(const std::string& path, FileIdentity& identity);
