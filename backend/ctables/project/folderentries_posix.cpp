// Folder entries on POSIX: the kind the folder itself records for each name, so that a tree of
// thousands of files is read without a status call per file; a status call only for a link (to
// tell a link to a folder) and where the file system records no kind.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "folderentries.h"
#include "hostcompat/pathjoin.h"

namespace {

struct FolderHandle {
    explicit FolderHandle(const std::string& folder) : dir(opendir(folder.c_str())) {}
    ~FolderHandle() {
        if (dir != nullptr) closedir(dir);
    }
    DIR* dir;
};

}  // namespace

bool ListSearchEntries(const std::string& folder, std::vector<SearchEntry>& entries, std::string& reason) {
    FolderHandle handle(folder);
    if (handle.dir == nullptr) {
        reason = std::generic_category().message(errno);
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(handle.dir);
        if (entry == nullptr) break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat own {};
            // A name gone meanwhile is listed as a file, which then cannot be read.
            const bool known = lstat(hostcompat::JoinPath(folder, name).c_str(), &own) == 0;
            type = !known ? DT_REG : S_ISLNK(own.st_mode) ? DT_LNK : S_ISDIR(own.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_LNK) {
            struct stat behind {};
            entries.push_back({name,
                               stat(hostcompat::JoinPath(folder, name).c_str(), &behind) == 0 &&
                                   S_ISDIR(behind.st_mode),
                               true});
        } else {
            entries.push_back({name, type == DT_DIR, false});
        }
    }
    if (errno != 0) {
        reason = std::generic_category().message(errno);
        return false;
    }
    return true;
}
