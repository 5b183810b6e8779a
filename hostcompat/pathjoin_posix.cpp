// Paths on POSIX: only "/" separates, and there are no drives.
#include "hostcompat/pathjoin.h"

namespace hostcompat {

bool IsPathSeparator(char c) { return c == '/'; }

std::size_t DrivePrefixLength(const std::string&) { return 0; }

}  // namespace hostcompat
