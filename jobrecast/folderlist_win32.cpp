// Folders on Windows: FindFirstFileW, so every name arrives whole (kept in UTF-8, as all names
// are here) and a deep folder is read through the \\?\ form; a reparse point on a folder (a link
// or junction) is never followed.
#include <windows.h>

#include "folderlist.h"
#include "hostcompat/filenames.h"

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(hostcompat::SystemName(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(hostcompat::SystemName(JoinPath(folder, "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    FolderEntry::Kind kind = FolderEntry::File;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      kind = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FolderEntry::Other : FolderEntry::Folder;
    } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) {
      kind = FolderEntry::Other;
    }
    entries.push_back({hostcompat::Utf8(name), kind});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // No byte of a UTF-8 character other than the ASCII ones has the value of a separator.
  const char last = folder.back();
  const bool endsWithSeparator = IsPathSeparator(last) || (folder.size() == 2 && last == ':');
  return endsWithSeparator ? folder + name : folder + "\\" + name;
}
