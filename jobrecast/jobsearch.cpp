// The search for legacy jobs under folders, and the sorted path order they are converted in.
#include "jobsearch.h"

#include <algorithm>

#include "folderlist.h"

namespace {

bool HasLegacyJobExtension(const std::string& name) {
  static const char kExtension[] = ".spp";
  const std::size_t length = sizeof kExtension - 1;
  if (name.size() <= length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = name[name.size() - length + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[i]) return false;
  }
  return true;
}

// Every legacy job below root, found through an explicit list of folders still to read (a deep
// tree must not deepen the call stack). Links to folders are not followed, so there are no cycles.
void SearchFolder(const std::string& root, JobSearch& search) {
  std::vector<std::string> pending{root};
  while (!pending.empty()) {
    const std::string folder = pending.back();
    pending.pop_back();
    std::vector<FolderEntry> entries;
    if (!ListFolder(folder, entries)) {
      search.unsearchable.push_back(folder);
      continue;
    }
    for (const FolderEntry& entry : entries) {
      if (entry.kind == FolderEntry::Folder) {
        pending.push_back(JoinPath(folder, entry.name));
      } else if (entry.kind == FolderEntry::File && HasLegacyJobExtension(entry.name)) {
        search.jobs.push_back(JoinPath(folder, entry.name));
      }
    }
  }
}

}  // namespace

bool PathLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // A separator ranks below every other byte.
    const int rx = IsPathSeparator(x) ? -1 : static_cast<unsigned char>(x);
    const int ry = IsPathSeparator(y) ? -1 : static_cast<unsigned char>(y);
    return rx < ry;
  });
}

JobSearch FindLegacyJobs(const std::vector<std::string>& paths) {
  JobSearch search;
  for (const std::string& path : paths) {
    if (IsFolder(path)) {
      SearchFolder(path, search);
    } else {
      search.jobs.push_back(path);  // converted whatever its name; a missing one fails there
    }
  }
  std::sort(search.jobs.begin(), search.jobs.end(), PathLess);
  search.jobs.erase(std::unique(search.jobs.begin(), search.jobs.end()), search.jobs.end());
  return search;
}
