// Atomic outputs on Windows: an exclusively created temporary file beside the target, flushed to
// disk, then MoveFileExW with write-through, replacing the target only in Replace mode. Names are
// UTF-8 and reach the system in UTF-16 (hostcompat), long ones in the \\?\ form.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "atomicfile/atomicfile.h"
#include "hostcompat/filenames.h"

namespace atomicfile {
namespace {

constexpr int kNameAttempts = 100;

std::atomic<unsigned long long> g_nameCounter{0};

// Length of the folder part of path, its final separator included. (No byte of a UTF-8
// character other than the ASCII ones has the value of a separator.)
std::size_t FolderLength(const std::string& path) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\\' || c == '/' || (c == ':' && i == 1)) length = i + 1;
    }
    return length;
}

std::string TemporaryName(const std::string& target) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    unsigned long long bits = (static_cast<unsigned long long>(device()) << 32) ^ device() ^
                              (g_nameCounter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^
                              GetCurrentProcessId();
    std::string name = target.substr(0, FolderLength(target)) + "~recast-";
    for (int i = 0; i < 12; ++i, bits /= 36) name += kDigits[bits % 36];
    return name + ".tmp";
}

// A device name (CON, NUL, COM1, ...) in any folder, with any extension, or a \\.\ path.
bool IsDeviceName(const std::string& path) {
    if (path.compare(0, 4, "\\\\.\\") == 0) return true;
    std::string base = path.substr(FolderLength(path));
    base = base.substr(0, base.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : kDevices) {
        if (_stricmp(base.c_str(), device) == 0) return true;
    }
    return base.size() == 4 &&
           (_strnicmp(base.c_str(), "COM", 3) == 0 || _strnicmp(base.c_str(), "LPT", 3) == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

int ErrnoOf(DWORD error) { return hostcompat::ErrnoOfSystemError(error); }

// A file replaced keeps what Windows has of a mode: hidden, system, archive, not indexed (a
// read-only one is never replaced).
void KeepAttributes(const std::string& temporary, const std::string& target) {
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                       FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD old = GetFileAttributesW(hostcompat::SystemName(target).c_str());
    if (old == INVALID_FILE_ATTRIBUTES || (old & kept & ~FILE_ATTRIBUTE_ARCHIVE) == 0) return;
    SetFileAttributesW(hostcompat::SystemName(temporary).c_str(), old & kept);
}

}  // namespace

int IdentityOf(const std::string& path, FileIdentity& identity) {
    // Attributes only, shared every way: the file is neither locked nor kept open.
    HANDLE handle = CreateFileW(hostcompat::SystemName(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return ErrnoOf(GetLastError());
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!known) return ErrnoOf(error);
    identity.device = info.dwVolumeSerialNumber;
    identity.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = static_cast<long long>((static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    identity.modified = static_cast<long long>(
        (static_cast<unsigned long long>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
    identity.links = info.nNumberOfLinks;
    return 0;
}

// No signals end a Windows process with temporary files to clean up: nothing to hold back.
SignalsHeld::SignalsHeld() = default;
SignalsHeld::~SignalsHeld() = default;
void HoldSignalsInThisThread() {}

AtomicFile::~AtomicFile() {
    if (m_file != nullptr) Abandon();
}

Result AtomicFile::Fail(Result result, int error) {
    m_error = error;
    Abandon();
    return result;
}

Result AtomicFile::Open(const std::string& target, Mode mode, bool text) {
    if (m_file != nullptr) return Fail(Result::CannotCreate, EBUSY);
    m_mode = mode;
    m_target = target;
    m_direct = false;
    m_error = 0;
    if (target.empty()) return Fail(Result::CannotCreate, ENOENT);
    const char* const fopenMode = text ? "w" : "wb";

    const DWORD attributes = GetFileAttributesW(hostcompat::SystemName(target).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (mode == Mode::NoReplace && (exists || IsDeviceName(target)))
        return Fail(Result::Exists, EEXIST);
    if (IsDeviceName(target)) {
        // The console, NUL, a port: there is no file to keep whole.
        m_file = hostcompat::OpenFile(target, fopenMode);
        if (m_file == nullptr) return Fail(Result::CannotCreate, errno);
        m_direct = true;
        return Result::Done;
    }
    if (!exists) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) return Fail(Result::CannotCreate, ErrnoOf(error));
    }
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Fail(Result::CannotCreate, EISDIR);
    // A file the user made read-only stays protected, as it would be from fopen().
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Fail(Result::CannotCreate, EACCES);

    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        m_temporary = TemporaryName(target);
        fd = _wopen(hostcompat::SystemName(m_temporary).c_str(),
                   _O_WRONLY | _O_CREAT | _O_EXCL | _O_NOINHERIT | (text ? _O_TEXT : _O_BINARY),
                   _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        m_temporary.clear();
        // A writable file in a folder that takes no new files is left as it is: written in
        // place, a full disk or a kill would leave it cut short.
        if (exists && error == EACCES) return Fail(Result::CannotReplace, error);
        return Fail(Result::CannotCreate, error);
    }
    m_file = _fdopen(fd, fopenMode);
    if (m_file == nullptr) {
        const int error = errno;
        _close(fd);
        DeleteFileW(hostcompat::SystemName(m_temporary).c_str());
        m_temporary.clear();
        return Fail(Result::CannotCreate, error);
    }
    return Result::Done;
}

Result AtomicFile::Commit() {
    if (m_file == nullptr) return Fail(Result::CannotWrite, EBADF);
    std::FILE* file = m_file;
    m_file = nullptr;
    int error = 0;
    if (std::fflush(file) != 0 || std::ferror(file)) error = errno != 0 ? errno : EIO;
    if (error == 0 && !m_direct && _commit(_fileno(file)) != 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) return Fail(Result::CannotWrite, error);
    if (m_direct) return Result::Done;

    // As late as can be: a change after this and before the move is not seen.
    if (!TargetUnchanged()) return Fail(Result::Changed, 0);
    if (m_mode == Mode::Replace) KeepAttributes(m_temporary, m_target);
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    if (m_mode == Mode::Replace) flags |= MOVEFILE_REPLACE_EXISTING;
    if (!MoveFileExW(hostcompat::SystemName(m_temporary).c_str(), hostcompat::SystemName(m_target).c_str(), flags)) {
        const int moveError = ErrnoOf(GetLastError());
        return Fail(
            moveError == EEXIST && m_mode == Mode::NoReplace ? Result::Exists : Result::CannotWrite,
            moveError);
    }
    m_temporary.clear();
    return Result::Done;
}

void AtomicFile::Abandon() {
    if (m_file != nullptr) std::fclose(m_file);
    m_file = nullptr;
    if (!m_temporary.empty()) DeleteFileW(hostcompat::SystemName(m_temporary).c_str());
    m_temporary.clear();
}

}  // namespace atomicfile
