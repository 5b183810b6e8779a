// The backup is written before the file is touched, and never over an existing file, so an
// earlier backup (perhaps the only copy of the real original) is never lost.
#include "inplacefile.h"

#include <filesystem>
#include <system_error>

#include "atomicfile/atomicfile.h"
#include "hostcompat/filenames.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

std::string InPlaceRefusal(const std::string& path) {
    std::error_code ec;
    const fs::path file = hostcompat::SystemPath(path);
    const fs::file_status link = fs::symlink_status(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    // Replacing the link by a file would cut it from the file it names; writing through it
    // would change a file outside the tree.
    if (fs::is_symlink(link)) return "is a symbolic link; not rewritten in place";
    const std::string folder = LinkedFolder(file);
    if (!folder.empty()) return "is reached through the symbolic link " + folder + "; not rewritten in place";
    return std::string();
}

std::string RewriteInPlace(const std::string& path, const std::string& original, const std::string& bytes,
                           const std::string& backupSuffix) {
    std::string refusal = InPlaceRefusal(path);
    if (!refusal.empty()) return refusal;
    std::error_code ec;
    const fs::path file = hostcompat::SystemPath(path);
    if (!backupSuffix.empty()) {
        const std::string backup = path + backupSuffix;
        int error = 0;
        atomicfile::Result result = atomicfile::WriteWholeFile(backup, original, atomicfile::Mode::NoReplace, &error);
        if (result == atomicfile::Result::Exists) return "backup " + backup + " already exists; not rewritten";
        if (result != atomicfile::Result::Done) return "cannot write backup " + backup + ": " + Reason(error);
        const fs::perms perms = fs::status(file, ec).permissions();
        if (!ec) fs::permissions(hostcompat::SystemPath(backup), perms, ec);  // best effort: the backup stays readable anyway
    }
    int error = 0;
    if (atomicfile::WriteWholeFile(path, bytes, atomicfile::Mode::Replace, &error) != atomicfile::Result::Done)
        return "cannot write " + path + ": " + Reason(error);
    return std::string();
}
