// Folder entries on Windows: FindFirstFileW, so every name arrives whole (in UTF-8) and a deep
// folder is read through the \\?\ form; a folder that is a reparse point (a link or a junction)
// is never entered.
#include <windows.h>

#include <system_error>

#include "folderentries.h"
#include "hostcompat/filenames.h"

bool ListSearchEntries(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries,
                       std::string& reason) {
    const bool endsWithSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(hostcompat::SystemName(folder + (endsWithSeparator ? "*" : "\\*")).c_str(), &found);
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
            if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) continue;
            entries.emplace_back(hostcompat::Utf8(name), true);
        } else if ((attributes & FILE_ATTRIBUTE_DEVICE) == 0) {
            entries.emplace_back(hostcompat::Utf8(name), false);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}
