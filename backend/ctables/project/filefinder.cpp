// The search: one folder level at a time, so that a folder that cannot be read is reported
// where it is instead of silently cutting the tree short.
#include "filefinder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
#ifdef _WIN32
    if (folder.back() == '\\') return folder + name;
#endif
    return folder + "/" + name;
}

void Search(const std::string& folder, const std::string& relative, std::vector<FoundFile>& found) {
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    std::vector<std::pair<std::string, bool>> entries;  // name, is a folder to enter
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = entry.path().filename().string();
        std::error_code kindError;
        fs::file_status own = entry.symlink_status(kindError);
        if (fs::is_symlink(own)) {
            // A link to a folder is not followed; a link to a file, or to nothing, is a file.
            if (fs::is_directory(fs::status(entry.path(), kindError))) continue;
            if (IsSyntaxFileName(name)) entries.emplace_back(name, false);
        } else if (fs::is_directory(own)) {
            entries.emplace_back(name, true);
        } else if (IsSyntaxFileName(name)) {
            entries.emplace_back(name, false);
        }
    }
    if (ec) {
        found.push_back({folder, relative, "cannot read folder: " + ec.message()});
        return;
    }
    for (const auto& [name, isFolder] : entries) {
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
        std::error_code ec;
        if (fs::is_directory(fs::path(arg), ec)) {
            Search(arg, std::string(), found);
        } else {
            // A file argument is converted whatever its name; one that is missing is reported.
            found.push_back({arg, fs::path(arg).filename().string(), std::string()});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundFile& a, const FoundFile& b) { return a.path < b.path; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const FoundFile& a, const FoundFile& b) { return a.path == b.path; }),
                found.end());
    return found;
}
