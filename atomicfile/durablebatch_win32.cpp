// Windows has no flush of a whole volume that an ordinary user may call, so a batch costs what
// its files would one by one: Install() flushes each file (_commit) and moves it with
// write-through, which also makes its folder entry durable. Staging only empties the stream's
// buffer, so that the conversion of the next file is not held up.
#include <io.h>

#include <cerrno>

#include "durablesync.h"

namespace atomicfile {

Result AtomicFile::Stage() {
    if (m_file == nullptr) return Fail(Result::CannotWrite, EBADF);
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) return Fail(Result::CannotWrite, errno != 0 ? errno : EIO);
    if (m_direct) return Commit();
    m_stagedSize = _ftelli64(m_file);
    return Result::Done;
}

Result AtomicFile::Install() {
    if (m_direct && m_file == nullptr) return Result::Done;
    return Commit();
}

std::size_t MostStagedAtOnce() { return 128; }

int SyncStaged(const std::vector<AtomicFile*>&) { return 0; }

std::string EntryFolder(const std::string&) { return std::string(); }

void SyncFolders(const std::set<std::string>&) {}

}  // namespace atomicfile
