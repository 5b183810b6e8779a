// File names on Windows: kept in UTF-8, given to the system's wide-character calls in UTF-16.
// A name too long for the plain form goes in the \\?\ form, absolute, so that it works whether
// or not the system has long paths switched on.
#include <windows.h>
#include <shellapi.h>

#include <cerrno>

#include "hostcompat/filenames.h"

namespace hostcompat {
namespace {

// The longest plain path every call takes: a folder name must leave room for an 8.3 file name.
constexpr std::size_t kPlainLimit = MAX_PATH - 12;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

std::wstring Utf16(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

std::string Utf8(const std::wstring& utf16) {
    if (utf16.empty()) return std::string();
    const int size = static_cast<int>(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::wstring SystemName(const std::string& name) {
    std::wstring wide = Utf16(name);
    if (wide.compare(0, 4, L"\\\\?\\") == 0) {
        // The \\?\ form takes no forward slash, and no name can hold one: a name joined to such
        // a folder with "/" still leads where it says.
        for (wchar_t& c : wide)
            if (c == L'/') c = L'\\';
        return wide;
    }
    if (wide.size() < kPlainLimit || wide.compare(0, 4, L"\\\\.\\") == 0) return wide;
    // The \\?\ form takes no relative part, no "." or ".." and no forward slash: the system
    // makes the full path first.
    DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return wide;
    std::wstring full(size, L'\0');
    size = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (size == 0 || size >= full.size()) return wide;
    full.resize(size);
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8(words[i]));
    LocalFree(words);
    return args;
}

std::filesystem::path SystemPath(const std::string& name) { return std::filesystem::path(SystemName(name)); }

std::string NameOf(const std::filesystem::path& path) {
    std::wstring wide = path.wstring();
    if (wide.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        wide = L"\\\\" + wide.substr(8);
    else if (wide.compare(0, 4, L"\\\\?\\") == 0)
        wide = wide.substr(4);
    return Utf8(wide);
}

int ErrnoOfSystemError(unsigned long error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_PATHNAME:
            return ENOENT;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

int KindOfName(const std::string& name, NameKind& kind) {
    // Opened without access rights, so links are followed to what they name.
    HANDLE file = CreateFileW(SystemName(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ErrnoOfSystemError(GetLastError());
    kind = NameKind::Other;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info))
        kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? NameKind::Folder : NameKind::File;
    CloseHandle(file);
    return 0;
}

namespace {

int CreateFolderChain(const std::wstring& folder) {
    if (CreateDirectoryW(folder.c_str(), nullptr)) return 0;
    DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : EEXIST;
    }
    if (error != ERROR_PATH_NOT_FOUND) return ErrnoOfSystemError(error);
    // The folder above is missing too: made first, then this one again.
    std::size_t end = folder.size();
    while (end > 0 && IsSeparator(folder[end - 1])) --end;
    while (end > 0 && !IsSeparator(folder[end - 1])) --end;
    while (end > 0 && IsSeparator(folder[end - 1])) --end;
    const std::wstring parent = folder.substr(0, end);
    // A root, a drive or the \\?\ prefix itself has nothing above it to make.
    if (parent.empty() || parent.back() == L':' || parent == L"\\\\?" || parent == L"\\\\?\\UNC")
        return ErrnoOfSystemError(error);
    if (const int parentError = CreateFolderChain(parent)) return parentError;
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return 0;
    return ErrnoOfSystemError(GetLastError());
}

}  // namespace

int CreateFolders(const std::string& name) {
    std::wstring folder = SystemName(name);
    while (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
    return folder.empty() ? 0 : CreateFolderChain(folder);
}

std::FILE* OpenFile(const std::string& name, const char* mode) {
    return _wfopen(SystemName(name).c_str(), Utf16(mode).c_str());
}

}  // namespace hostcompat
