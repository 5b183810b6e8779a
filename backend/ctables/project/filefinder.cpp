// The search: one folder level at a time, so that a folder that cannot be read is reported
// where it is instead of silently cutting the tree short.
#include "filefinder.h"

#include <algorithm>

#include "folderentries.h"
#include "hostcompat/filenames.h"

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
#ifdef _WIN32
    if (folder.back() == '\\') return folder + name;
#endif
    return folder + "/" + name;
}

void Search(const std::string& folder, const std::string& relative, std::vector<FoundFile>& found) {
    std::vector<std::pair<std::string, bool>> entries;  // name, is a folder to enter
    std::string reason;
    if (!ListSearchEntries(folder, entries, reason)) {
        found.push_back({folder, relative, "cannot read folder: " + reason});
        return;
    }
    for (const auto& [name, isFolder] : entries) {
        if (!isFolder && !IsSyntaxFileName(name)) continue;
        std::string path = Join(folder, name);
        std::string rel = relative.empty() ? name : relative + "/" + name;
        if (isFolder)
            Search(path, rel, found);
        else
            found.push_back({path, rel, std::string()});
    }
}

}  // namespace

bool IsSyntaxFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".sps";
}

std::vector<FoundFile> FindSyntaxFiles(const std::vector<std::string>& paths) {
    std::vector<FoundFile> found;
    for (const std::string& arg : paths) {
        hostcompat::NameKind kind = hostcompat::NameKind::Other;
        if (hostcompat::KindOfName(arg, kind) == 0 && kind == hostcompat::NameKind::Folder) {
            Search(arg, std::string(), found);
        } else {
            // A file argument is converted whatever its name; one that is missing is reported.
            found.push_back({arg, hostcompat::NameOf(hostcompat::SystemPath(arg).filename()), std::string()});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundFile& a, const FoundFile& b) { return a.path < b.path; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const FoundFile& a, const FoundFile& b) { return a.path == b.path; }),
                found.end());
    return found;
}
