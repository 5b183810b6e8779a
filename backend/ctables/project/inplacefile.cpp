// The backup is written before the file is touched, and never over an existing file, so an
// earlier backup (perhaps the only copy of the real original) is never lost; one that already
// holds the original, as a run interrupted after its backup leaves, serves as it is.
#include "inplacefile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "hostcompat/filenames.h"
#include "outputfailure.h"

namespace fs = std::filesystem;

namespace {

// What a file left as it is gets as its reason (after "PATH: ").
const char* const kIsLink = "is a symbolic link; not rewritten in place";
const char* const kLinkedFolder = "is reached through the symbolic link ";
const char* const kNotRewrittenInPlace = "; not rewritten in place";
const char* const kHasLinks = "has ";
const char* const kHardLinks = " hard links; not rewritten in place (--break-links would split them)";
const char* const kChanged = "changed since it was read; not rewritten";
const char* const kBackup = "backup ";
const char* const kBackupTaken = " already exists; not rewritten";
const char* const kCannotWriteBackup = "cannot write backup ";

std::string Reason(int error) { return std::generic_category().message(error); }

// The first folder of path, as written, that is a symbolic link; empty when none is.
std::string LinkedFolder(const fs::path& path) {
    fs::path prefix;
    for (const fs::path& part : path.parent_path()) {
        prefix /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(prefix, ec))) return hostcompat::NameOf(prefix);
    }
    return std::string();
}

// True when backup is a regular file (not a link) holding exactly original.
bool HoldsOriginal(const std::string& backup, const std::string& original) {
    std::error_code ec;
    const fs::path name = hostcompat::SystemPath(backup);
    if (!fs::is_regular_file(fs::symlink_status(name, ec))) return false;
    const std::uintmax_t size = fs::file_size(name, ec);
    if (ec || size != original.size()) return false;
    std::ifstream in(name, std::ios::binary);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !in.bad() && held == original;
}

// InPlaceRefusal; where it refuses nothing, the file's identity is in now (error: 0, or the
// errno), so that a rewrite need not take it again.
std::string Refusal(const std::string& path, bool breakLinks, atomicfile::FileIdentity& now, int& error) {
    std::error_code ec;
    const fs::path file = hostcompat::SystemPath(path);
    const fs::file_status link = fs::symlink_status(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    // Replacing the link by a file would cut it from the file it names; writing through it
    // would change a file outside the tree.
    if (fs::is_symlink(link)) return kIsLink;
    const std::string folder = LinkedFolder(file);
    if (!folder.empty()) return kLinkedFolder + folder + kNotRewrittenInPlace;
    // The new file would take this name only: the other names would keep the old content.
    error = atomicfile::IdentityOf(path, now);
    if (error == 0 && now.links > 1 && !breakLinks)
        return kHasLinks + std::to_string(now.links) + kHardLinks;
    return std::string();
}

}  // namespace

std::string InPlaceRefusal(const std::string& path, bool breakLinks) {
    atomicfile::FileIdentity now;
    int error = 0;
    return Refusal(path, breakLinks, now, error);
}

std::string RewriteInPlace(const std::string& path, const atomicfile::FileIdentity& read, const std::string& original,
                           const std::string& bytes, const InPlaceRules& rules) {
    atomicfile::FileIdentity now;
    int identityError = 0;
    std::string refusal = Refusal(path, rules.breakLinks, now, identityError);
    if (!refusal.empty()) return refusal;
    if (identityError != 0 || !now.SameVersion(read)) return kChanged;
    std::error_code ec;
    const fs::path file = hostcompat::SystemPath(path);

    bool backupMade = false;
    const std::string backup = path + rules.backupSuffix;
    if (!rules.backupSuffix.empty()) {
        int error = 0;
        atomicfile::Result result = atomicfile::WriteWholeFile(backup, original, atomicfile::Mode::NoReplace, &error);
        if (result == atomicfile::Result::Exists) {
            if (!HoldsOriginal(backup, original)) return kBackup + backup + kBackupTaken;
        } else if (result != atomicfile::Result::Done) {
            return kCannotWriteBackup + backup + ": " + Reason(error);
        } else {
            backupMade = true;
            const fs::perms perms = fs::status(file, ec).permissions();
            if (!ec) fs::permissions(hostcompat::SystemPath(backup), perms, ec);  // best effort: the backup stays readable anyway
        }
    }
    int error = 0;
    const atomicfile::Result result = atomicfile::WriteWholeFile(path, bytes, atomicfile::Mode::Replace, &error, &read);
    if (result == atomicfile::Result::Done) return std::string();
    // A file left as it was needs no backup of this run.
    if (backupMade) fs::remove(hostcompat::SystemPath(backup), ec);
    if (result == atomicfile::Result::Changed) return kChanged;
    return OutputFailure(path, result, error);
}
