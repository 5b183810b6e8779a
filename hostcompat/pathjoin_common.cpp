// Joining and splitting paths by the platform's separators and drives (pathjoin_posix.cpp,
// pathjoin_win32.cpp).
#include "hostcompat/pathjoin.h"

namespace hostcompat {

std::string JoinPath(const std::string& folder, const std::string& name) {
    // The empty test comes first because back() needs a character. A folder that is only a drive,
    // "C:", has size 2 and prefix length 2, so "x" gives "C:x".
    if (folder.empty() || IsPathSeparator(folder.back()) ||
        DrivePrefixLength(folder) == folder.size())
        return folder + name;
    return folder + "/" + name;
}

std::string FolderOfPath(const std::string& path) {
    // Counting from size() down to 1 keeps the unsigned index from wrapping below zero, also for
    // an empty path.
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsPathSeparator(path[i - 1])) return path.substr(0, i - 1);
    return std::string();
}

std::string SlashedPath(const std::string& path) {
    std::string slashed = path;
    for (char& c : slashed)
        if (IsPathSeparator(c)) c = '/';
    return slashed;
}

}  // namespace hostcompat
