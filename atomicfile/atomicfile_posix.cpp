// Atomic outputs on POSIX: an exclusively created temporary file beside the target, fsync'ed,
// then rename() over the target (Replace) or a move that fails when the name is taken
// (NoReplace: renameat2 without replacing, else link() and unlink()).
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "atomicfile/atomicfile.h"
#include "pendingfiles.h"

namespace atomicfile {
namespace {

constexpr int kNameAttempts = 100;
// Room left in a name for the temporary file's prefix and suffix.
constexpr std::size_t kBaseNameKept = 100;

std::atomic<unsigned long long> g_nameCounter{0};

// The folder part of path, with its final slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside target that says whose output it is: .NAME.XXXXXXXXXXXX.tmp
std::string TemporaryName(const std::string& target) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    unsigned long long bits = (static_cast<unsigned long long>(device()) << 32) ^ device() ^
                              (g_nameCounter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^
                              static_cast<unsigned long long>(getpid());
    std::string suffix;
    for (int i = 0; i < 12; ++i, bits /= 36) suffix += kDigits[bits % 36];
    return FolderOf(target) + "." + BaseNameOf(target).substr(0, kBaseNameKept) + "." + suffix +
           ".tmp";
}

// Blocks the clean-up signals in this thread for its lifetime, so that a signal cannot end the
// process between creating a temporary file and listing it.
class SignalBlock {
public:
    SignalBlock() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &set, &m_saved);
    }
    ~SignalBlock() { pthread_sigmask(SIG_SETMASK, &m_saved, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t m_saved;
};

// Makes a finished rename survive a power cut: the folder's entry is on disk too.
void SyncFolder(const std::string& target) {
    const std::string folder = FolderOf(target);
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Moves temporary to target unless target exists. 0, or an errno (EEXIST: the name is taken).
int MoveWithoutReplacing(const std::string& temporary, const std::string& target) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return errno;
#endif
    // A file system without that rename: a new hard link never replaces a name either.
    if (link(temporary.c_str(), target.c_str()) != 0) return errno;
    unlink(temporary.c_str());
    return 0;
}

}  // namespace

AtomicFile::~AtomicFile() {
    if (m_file != nullptr) Abandon();
}

Result AtomicFile::Fail(Result result, int error) {
    m_error = error;
    Abandon();
    return result;
}

Result AtomicFile::Open(const std::string& target, Mode mode, bool /*text*/) {
    if (m_file != nullptr) return Fail(Result::CannotCreate, EBUSY);
    m_mode = mode;
    m_target = target;
    m_direct = false;
    m_error = 0;
    if (target.empty()) return Fail(Result::CannotCreate, ENOENT);

    struct stat found {};
    bool exists = lstat(target.c_str(), &found) == 0;
    if (!exists && errno != ENOENT) return Fail(Result::CannotCreate, errno);
    if (exists && mode == Mode::NoReplace) return Fail(Result::Exists, EEXIST);

    if (exists && S_ISLNK(found.st_mode)) {
        // Replace what the link names and keep the link, as writing through it would; a
        // dangling link is itself replaced.
        struct stat behind {};
        if (stat(target.c_str(), &behind) == 0) {
            char* resolved = realpath(target.c_str(), nullptr);
            if (resolved == nullptr) return Fail(Result::CannotCreate, errno);
            m_target = resolved;
            std::free(resolved);
            found = behind;
        }
    }
    if (exists && S_ISDIR(found.st_mode)) return Fail(Result::CannotCreate, EISDIR);
    const bool replacing = exists && S_ISREG(found.st_mode);
    if (exists && !S_ISREG(found.st_mode) && !S_ISLNK(found.st_mode)) {
        // A terminal, /dev/null, a FIFO: there is no file to keep whole.
        m_file = std::fopen(m_target.c_str(), "w");
        if (m_file == nullptr) return Fail(Result::CannotCreate, errno);
        m_direct = true;
        return Result::Done;
    }
    // A file the user made read-only stays protected, as it would be from fopen().
    if (replacing && faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Fail(Result::CannotCreate, errno);
    }

    int fd = -1;
    {
        SignalBlock block;
        BeginPendingFile();
        for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
            m_temporary = TemporaryName(m_target);
            // 0666 less the umask: the permissions any new file of the user gets.
            fd = open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd >= 0) m_slot = RememberPendingFile(m_temporary.c_str());
        const int error = errno;
        EndPendingFile();
        errno = error;
    }
    if (fd < 0) {
        const int error = errno;
        m_temporary.clear();
        if (replacing && (error == EACCES || error == EPERM)) {
            // A writable file in a folder that takes no new files: written in place, as before.
            m_file = std::fopen(m_target.c_str(), "w");
            if (m_file == nullptr) return Fail(Result::CannotCreate, errno);
            m_direct = true;
            return Result::Done;
        }
        return Fail(Result::CannotCreate, error);
    }
    if (replacing) {
        // Best effort: the owner can only be kept by a privileged user, the mode always.
        if (fchown(fd, found.st_uid, found.st_gid) != 0) {
            // The writer stays the owner.
        }
        fchmod(fd, found.st_mode & 0777);
    }
    m_file = fdopen(fd, "w");
    if (m_file == nullptr) {
        const int error = errno;
        close(fd);
        unlink(m_temporary.c_str());
        m_temporary.clear();
        return Fail(Result::CannotCreate, error);
    }
    return Result::Done;
}

Result AtomicFile::Commit() {
    Result result = Stage();
    if (result != Result::Done || m_direct) return result;
    // A file system that cannot sync (some pseudo and network ones) still gets the file.
    if (fsync(fileno(m_file)) != 0 && errno != EINVAL && errno != ENOTSUP)
        return Fail(Result::CannotWrite, errno);
    result = Install();
    if (result == Result::Done) SyncFolder(m_target);
    return result;
}

Result AtomicFile::Stage() {
    if (m_file == nullptr) return Fail(Result::CannotWrite, EBADF);
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) return Fail(Result::CannotWrite, errno != 0 ? errno : EIO);
    if (m_direct) {
        std::FILE* file = m_file;
        m_file = nullptr;
        if (std::fclose(file) != 0) return Fail(Result::CannotWrite, errno);
        return Result::Done;
    }
#ifdef SYNC_FILE_RANGE_WRITE
    // Only starts the write-back, so that the later flush of the batch finds little to do.
    sync_file_range(fileno(m_file), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return Result::Done;
}

Result AtomicFile::Install() {
    if (m_direct) return Result::Done;
    if (m_file == nullptr) return Fail(Result::CannotWrite, EBADF);
    std::FILE* file = m_file;
    m_file = nullptr;
    int error = 0;
    if (std::fclose(file) != 0) error = errno;
    if (error != 0) return Fail(Result::CannotWrite, error);

    Result result = Result::Done;
    {
        SignalBlock block;
        if (m_mode == Mode::Replace) {
            if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) error = errno;
        } else {
            error = MoveWithoutReplacing(m_temporary, m_target);
        }
        if (error == 0) {
            ForgetPendingFile(m_slot);
            m_slot = -1;
            m_temporary.clear();
        }
    }
    if (error == EEXIST && m_mode == Mode::NoReplace)
        result = Result::Exists;
    else if (error != 0)
        result = Result::CannotWrite;
    if (result != Result::Done) return Fail(result, error);
    return Result::Done;
}

void AtomicFile::Abandon() {
    if (m_file != nullptr) std::fclose(m_file);
    m_file = nullptr;
    if (!m_temporary.empty()) {
        SignalBlock block;
        unlink(m_temporary.c_str());
        ForgetPendingFile(m_slot);
    }
    m_slot = -1;
    m_temporary.clear();
}

}  // namespace atomicfile
