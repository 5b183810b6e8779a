// Paths on Windows: "/" and "\" both separate, and a letter and a colon name a drive.
#include "hostcompat/pathjoin.h"

namespace hostcompat {

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t DrivePrefixLength(const std::string& path) {
    const bool letter =
        !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

}  // namespace hostcompat
