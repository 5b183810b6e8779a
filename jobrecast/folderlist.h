// The operating system's view of folders, as jobrecast's search for legacy jobs needs it.
#pragma once

#include <string>
#include <vector>

struct FolderEntry {
  enum Kind { File, Folder, Other };
  std::string name;
  Kind kind;  // a link to a file is a File; a link to a folder is Other (never followed)
};

// True when path names a folder (through links).
bool IsFolder(const std::string& path);

// The entries of folder, without "." and ".."; false when it cannot be read.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);

// folder and name joined by the platform's separator (none added after one already there).
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether c separates path components here.
bool IsPathSeparator(char c);
