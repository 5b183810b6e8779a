// Whole-file writing through an atomic output, and the check of a target's version before it is
// replaced, the same on every platform.
#include <cerrno>

#include "atomicfile/atomicfile.h"

namespace atomicfile {

bool AtomicFile::TargetUnchanged() const {
    if (!m_checkTarget) return true;
    FileIdentity now;
    return IdentityOf(m_target, now) == 0 && now.SameVersion(m_expected);
}

Result WriteWholeFile(const std::string& target, const std::string& bytes, Mode mode, int* error,
                      const FileIdentity* version) {
    AtomicFile file;
    Result result = file.Open(target, mode, false);
    int failure = file.Error();
    if (result == Result::Done) {
        if (version != nullptr) file.RequireUnchanged(*version);
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.File()) == bytes.size()) {
            result = file.Commit();
            failure = file.Error();
        } else {
            failure = errno != 0 ? errno : EIO;
            file.Abandon();
            result = Result::CannotWrite;
        }
    }
    if (error != nullptr) *error = failure;
    return result;
}

}  // namespace atomicfile
