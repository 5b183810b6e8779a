// Same-file check and file identity, read through atomicfile's IdentityOf so that one piece of
// platform code tells files apart (device and inode, or volume serial number and file index).
#include "samefile.h"

#include "atomicfile/atomicfile.h"

bool SameFile(const char* a, const char* b) {
    FileIdentity ia, ib;
    // b first: it is usually an output not made yet, and then one call tells.
    return IdentityOf(b, ib) && IdentityOf(a, ia) && ia == ib;
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    atomicfile::FileIdentity version;
    if (atomicfile::IdentityOf(path, version) != 0) return false;
    identity.device = version.device;
    identity.index = version.index;
    return true;
}
