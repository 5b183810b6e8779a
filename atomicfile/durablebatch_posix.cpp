// One syncfs() per file system flushes every staged file on it, and the disk's cache, at once;
// where there is no syncfs each file and each folder gets its fsync().
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "durablesync.h"

namespace atomicfile {
namespace {

// A file system that cannot sync (some pseudo and network ones) still gets its files.
bool Unsupported(int error) { return error == EINVAL || error == ENOTSUP || error == ENOSYS; }

}  // namespace

std::size_t MostStagedAtOnce() {
#ifdef __linux__
    return 512;  // closed once staged
#else
    return 128;
#endif
}

int SyncStaged(const std::vector<AtomicFile*>& files) {
#ifdef __linux__
    // The files are closed once staged: syncfs() is given a handle of one of them per device.
    std::set<unsigned long long> synced;
    for (AtomicFile* file : files) {
        if (file->IsDirect() || file->TemporaryPath().empty()) continue;
        if (!synced.insert(file->StagedDevice()).second) continue;
        const int fd = open(file->TemporaryPath().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return errno;
        const int error = syncfs(fd) != 0 && !Unsupported(errno) ? errno : 0;
        close(fd);
        if (error != 0) return error;
    }
#else
    for (AtomicFile* file : files) {
        if (file->IsDirect() || file->StagedFile() == nullptr) continue;
        if (fsync(fileno(file->StagedFile())) != 0 && !Unsupported(errno)) return errno;
    }
#endif
    return 0;
}

std::string EntryFolder(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
}

void SyncFolders(const std::set<std::string>& folders) {
#ifdef __linux__
    // The journal commit of one syncfs() holds every entry of the file system's folders.
    std::set<dev_t> synced;
    for (const std::string& folder : folders) {
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0 || !synced.insert(info.st_dev).second) continue;
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        syncfs(fd);
        close(fd);
    }
#else
    for (const std::string& folder : folders) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        fsync(fd);
        close(fd);
    }
#endif
}

}  // namespace atomicfile
