// Same-file check on Windows: one volume serial number and one file index. (The C runtime's
// stat has no inode there, so it cannot tell two files of one drive apart.) Names are UTF-8.
#include <windows.h>

#include "hostcompat/filenames.h"
#include "samefile.h"

namespace {

// Identity of an existing file or directory; false when it cannot be opened.
bool ReadIdentity(const char* path, BY_HANDLE_FILE_INFORMATION& info) {
    // No access rights needed for the identity, and every sharing mode so that an open file
    // (the input, read by this program) can still be asked.
    HANDLE file = CreateFileW(hostcompat::SystemName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileInformationByHandle(file, &info) != FALSE;
    CloseHandle(file);
    return ok;
}

}  // namespace

bool SameFile(const char* a, const char* b) {
    BY_HANDLE_FILE_INFORMATION ia, ib;
    if (!ReadIdentity(a, ia) || !ReadIdentity(b, ib)) return false;
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
           ia.nFileIndexLow == ib.nFileIndexLow;
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!ReadIdentity(path.c_str(), info)) return false;
    identity.device = info.dwVolumeSerialNumber;
    identity.index =
        static_cast<unsigned long long>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    return true;
}
