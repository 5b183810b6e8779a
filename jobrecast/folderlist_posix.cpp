// Folders on POSIX: readdir, with lstat to tell links from what they name.
#include <dirent.h>
#include <sys/stat.h>

#include "folderlist.h"

// Looks at a path in two ways: a path asked about directly is followed through links, while an
// entry found in a listing is judged by itself first, so a link to a folder counts as a folder
// only in the first case.
bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = JoinPath(folder, name);
    struct stat info {};
    FolderEntry::Kind kind = FolderEntry::Other;
    // When lstat fails, say because the entry has just been removed, it is still listed, as Other.
    if (lstat(path.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) {
        kind = FolderEntry::Folder;
      } else if (S_ISREG(info.st_mode)) {
        kind = FolderEntry::File;
      } else if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        // The stat call has overwritten info with the link's target, so a dangling link or one to
        // a folder stays Other.
        kind = FolderEntry::File;
      }
    }
    entries.push_back({name, kind});
  }
  closedir(dir);
  return true;
}

bool IsPathSeparator(char c) { return c == '/'; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // "/" and "a" give "/a", "/jobs" and "a" give "/jobs/a".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
