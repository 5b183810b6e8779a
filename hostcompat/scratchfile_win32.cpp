// Scratch files on Windows: tmpfile() would make the file in the drive's root folder, which an
// ordinary user may not write, so it is made in the user's temporary folder instead.
#include <windows.h>

#include "hostcompat/scratchfile.h"

namespace hostcompat {

std::FILE* OpenScratchFile() {
    // Wide names: the user's temporary folder may hold characters of no ANSI code page.
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"rcs", 0, name) == 0)
        return nullptr;
    return _wfopen(name, L"w+bTD");  // T: kept in memory where it can be; D: deleted on close
}

bool SeekFile(std::FILE* file, long long offset, int whence) {
    return _fseeki64(file, offset, whence) == 0;
}

}  // namespace hostcompat
