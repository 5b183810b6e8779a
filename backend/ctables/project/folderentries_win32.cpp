// Folder entries on Windows: FindFirstFileW, so every name arrives whole (in UTF-8) and a deep
// folder is read through the \\?\ form; a folder that is a reparse point (a link or a junction)
// is listed as a link.
#include <windows.h>

#include <system_error>

#include "folderentries.h"
#include "hostcompat/filenames.h"
#include "hostcompat/pathjoin.h"

bool ListSearchEntries(const std::string& folder, std::vector<SearchEntry>& entries, std::string& reason) {
    // Joined as the search joins the names found, so that "C:" lists the current folder of drive C.
    WIN32_FIND_DATAW found;
    HANDLE search =
        FindFirstFileW(hostcompat::SystemName(hostcompat::JoinPath(folder, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return true;  // nothing in it, not even "."
        reason = std::generic_category().message(hostcompat::ErrnoOfSystemError(error));
        return false;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const DWORD attributes = found.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            entries.push_back({hostcompat::Utf8(name), true, (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
        } else if ((attributes & FILE_ATTRIBUTE_DEVICE) == 0) {
            entries.push_back({hostcompat::Utf8(name), false, (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}
