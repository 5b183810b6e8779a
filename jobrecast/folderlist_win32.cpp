// Folders on Windows: FindFirstFileA in the ANSI code page, as the legacy file names are
// opened; a reparse point on a folder (a link or junction) is never followed.
#include <windows.h>

#include "folderlist.h"

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(JoinPath(folder, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    FolderEntry::Kind kind = FolderEntry::File;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      kind = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FolderEntry::Other : FolderEntry::Folder;
    } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) {
      kind = FolderEntry::Other;
    }
    entries.push_back({name, kind});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return true;
}

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // The last byte is a separator only when it is not the trail byte of a double-byte character.
  bool endsWithSeparator = false;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    endsWithSeparator = IsPathSeparator(folder[i]) || (i == 1 && folder[i] == ':');
    if (IsDBCSLeadByte(static_cast<BYTE>(folder[i])) && i + 1 < folder.size()) {
      ++i;
      endsWithSeparator = false;
    }
  }
  return endsWithSeparator ? folder + name : folder + "\\" + name;
}
