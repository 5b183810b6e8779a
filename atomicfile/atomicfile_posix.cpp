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
constexpr std::size_t kBufferSize = 1 << 16;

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

// Where a name's random part starts: drawn once per process, as the system's random device can
// cost more than the file it names.
unsigned long long NameSeed() {
    static const unsigned long long seed = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device() ^
               (static_cast<unsigned long long>(getpid()) << 16);
    }();
    return seed;
}

// A hidden name beside target that says whose output it is: .NAME.XXXXXXXXXXXX.tmp
std::string TemporaryName(const std::string& target) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // splitmix64 of seed and counter: distinct for every name of the process, unguessable
    // without the seed; a name taken all the same is skipped by the exclusive create.
    unsigned long long bits = NameSeed() + (g_nameCounter.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    bits ^= bits >> 31;
    std::string suffix;
    for (int i = 0; i < 12; ++i, bits /= 36) suffix += kDigits[bits % 36];
    return FolderOf(target) + "." + BaseNameOf(target).substr(0, kBaseNameKept) + "." + suffix +
           ".tmp";
}

// Signals held on this thread by SignalsHeld objects: while any is, SignalBlock has nothing to do.
thread_local int t_signalsHeld = 0;

// Blocks (SIG_BLOCK) or unblocks (SIG_UNBLOCK) the clean-up signals on this thread; saved, when
// not null, receives the mask before.
void MaskCleanupSignals(int how, sigset_t* saved = nullptr) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    pthread_sigmask(how, &set, saved);
}

// Blocks the clean-up signals in this thread for its lifetime, so that a signal cannot end the
// process between creating a temporary file and listing it.
class SignalBlock {
public:
    SignalBlock() : m_active(t_signalsHeld == 0) {
        if (m_active) MaskCleanupSignals(SIG_BLOCK, &m_saved);
    }
    ~SignalBlock() {
        if (m_active) pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
    }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    bool m_active;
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

// Gives the new file fd the old one's owner and group as far as this user may (a privileged
// one always, another the group only when it is one of theirs), then its whole mode. A set-user
// or set-group bit is kept only with the owner or group it runs as, as cp -p does.
void KeepModeAndOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The writer's own owner and group stay.
    }
    mode_t mode = old.st_mode & 07777;
    struct stat made {};
    if (fstat(fd, &made) != 0) mode &= 0777;
    if (made.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (made.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    fchmod(fd, mode);
}

}  // namespace

int IdentityOf(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.index = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
    identity.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000ll + info.st_mtim.tv_nsec;
    identity.links = static_cast<unsigned long>(info.st_nlink);
    return 0;
}

SignalsHeld::SignalsHeld() {
    if (t_signalsHeld++ == 0) MaskCleanupSignals(SIG_BLOCK);
}

SignalsHeld::~SignalsHeld() {
    if (--t_signalsHeld == 0) MaskCleanupSignals(SIG_UNBLOCK);
}

void HoldSignalsInThisThread() {
    thread_local bool held = false;
    if (held) return;
    held = true;
    if (t_signalsHeld++ == 0) MaskCleanupSignals(SIG_BLOCK);
}

AtomicFile::~AtomicFile() {
    if (m_file != nullptr || m_stagedFile != nullptr || !m_temporary.empty()) Abandon();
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
        // dangling link is itself replaced. A link to a device or pipe (/dev/stdout, which
        // names a pipe such as "pipe:[…]" that no path reaches) is written through as it is.
        struct stat behind {};
        if (stat(target.c_str(), &behind) == 0) {
            if (S_ISREG(behind.st_mode)) {
                char* resolved = realpath(target.c_str(), nullptr);
                if (resolved == nullptr) return Fail(Result::CannotCreate, errno);
                m_target = resolved;
                std::free(resolved);
            }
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
            // 0666 less the umask: the permissions any new file of the user gets. "x" is
            // O_EXCL, which also refuses a link planted under the name.
            m_file = std::fopen(m_temporary.c_str(), "wxe");
            fd = m_file != nullptr ? fileno(m_file) : -1;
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
        // A writable file in a folder that takes no new files is left as it is: written in
        // place, a full disk or a kill would leave it cut short.
        if (replacing && (error == EACCES || error == EPERM)) return Fail(Result::CannotReplace, error);
        return Fail(Result::CannotCreate, error);
    }
    if (replacing) KeepModeAndOwner(fd, found);
#ifdef __linux__
    // Most outputs then go out in one write; the buffer is freed when the file is closed.
    m_buffer.reset(new char[kBufferSize]);
    setvbuf(m_file, m_buffer.get(), _IOFBF, kBufferSize);
#endif
    return Result::Done;
}

Result AtomicFile::FlushStream() {
    if (m_file == nullptr) return Fail(Result::CannotWrite, EBADF);
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) return Fail(Result::CannotWrite, errno != 0 ? errno : EIO);
    if (m_direct) {
        std::FILE* file = m_file;
        m_file = nullptr;
        if (std::fclose(file) != 0) return Fail(Result::CannotWrite, errno);
    }
    return Result::Done;
}

Result AtomicFile::Commit() {
    const bool staged = m_file == nullptr && !m_temporary.empty();
    if (!staged) {
        const Result result = FlushStream();
        if (result != Result::Done || m_direct) return result;
        m_stagedFile = m_file;
        m_file = nullptr;
    }
    // A staged file closed already is flushed through a handle of its own.
    const int fd = m_stagedFile != nullptr ? fileno(m_stagedFile)
                                           : open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Fail(Result::CannotWrite, errno);
    // A file system that cannot sync (some pseudo and network ones) still gets the file.
    const int error = fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0;
    if (m_stagedFile == nullptr) close(fd);
    if (error != 0) return Fail(Result::CannotWrite, error);
    Result result = Install();
    if (result == Result::Done) SyncFolder(m_target);
    return result;
}

Result AtomicFile::Stage() {
    const Result result = FlushStream();
    if (result != Result::Done || m_direct) return result;
    // The batch's syncfs() starts and waits for the writes of all its files at once: started
    // here, one by one, they cost the converting thread more than they save.
    const int fd = fileno(m_file);
    struct stat written {};
    if (fstat(fd, &written) != 0) return Fail(Result::CannotWrite, errno);
    m_stagedSize = static_cast<long long>(written.st_size);
    m_stagedDevice = static_cast<unsigned long long>(written.st_dev);
    std::FILE* file = m_file;
    m_file = nullptr;
#ifdef __linux__
    // syncfs() needs no handle of each file: it is closed now, and its close errors seen now.
    const int closed = std::fclose(file);
    m_buffer.reset();
    if (closed != 0) return Fail(Result::CannotWrite, errno);
#else
    m_stagedFile = file;  // for its own flush
#endif
    return Result::Done;
}

Result AtomicFile::Install() {
    if (m_direct) return Result::Done;
    if (m_temporary.empty() || m_file != nullptr) return Fail(Result::CannotWrite, EBADF);  // not staged
    int error = 0;
    if (m_stagedFile != nullptr) {
        std::FILE* file = m_stagedFile;
        m_stagedFile = nullptr;
        if (std::fclose(file) != 0) error = errno;
    }
    if (error != 0) return Fail(Result::CannotWrite, error);

    // As late as can be: a change after this and before the move is not seen.
    if (!TargetUnchanged()) return Fail(Result::Changed, 0);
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
    if (m_stagedFile != nullptr) std::fclose(m_stagedFile);
    m_file = nullptr;
    m_stagedFile = nullptr;
    m_buffer.reset();
    if (!m_temporary.empty()) {
        SignalBlock block;
        unlink(m_temporary.c_str());
        ForgetPendingFile(m_slot);
    }
    m_slot = -1;
    m_temporary.clear();
}

}  // namespace atomicfile
