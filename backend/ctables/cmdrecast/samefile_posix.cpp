// Same-file check on POSIX: one device and one inode.
#include <sys/stat.h>

#include "samefile.h"

bool SameFile(const char* a, const char* b) {
    struct stat sa, sb;
    // b first: it is usually an output not made yet, and then one call tells.
    if (stat(b, &sb) != 0 || stat(a, &sa) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
