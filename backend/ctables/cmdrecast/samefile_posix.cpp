// Same-file check and file identity on POSIX: one device and one inode.
#include <sys/stat.h>

#include "samefile.h"

bool SameFile(const char* a, const char* b) {
    struct stat sa, sb;
    // b first: it is usually an output not made yet, and then one call tells.
    if (stat(b, &sb) != 0 || stat(a, &sa) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    identity.device = static_cast<unsigned long long>(st.st_dev);
    identity.index = static_cast<unsigned long long>(st.st_ino);
    return true;
}
