// Absolute paths are compared with the folder lexically first and, failing that, in their
// resolved forms, so that a folder reached through a link still counts as below it.
#include "diffpath.h"

#include <filesystem>
#include <system_error>

#include "hostcompat/filenames.h"

namespace fs = std::filesystem;

namespace {

// The parts of a relative, lexically normal path joined with "/"; false when one leads out.
// (A path leading elsewhere altogether, such as another drive, has no relative form: empty.)
bool Joined(const fs::path& relative, std::string& clean) {
    clean.clear();
    if (relative.empty()) return false;
    for (const fs::path& part : relative) {
        const std::string name = hostcompat::NameOf(part);
        if (name.empty() || name == ".") continue;
        if (name == "..") return false;
        if (!clean.empty()) clean += '/';
        clean += name;
    }
    return true;
}

}  // namespace

std::string CurrentFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : hostcompat::NameOf(here);
}

bool DiffPath(const std::string& path, const std::string& folder, std::string& clean) {
    const fs::path given = fs::u8path(path);
    if (!given.has_root_name() && !given.has_root_directory())
        return Joined(given.lexically_normal(), clean);
    if (folder.empty()) return false;
    std::error_code ec;
    const fs::path base = fs::u8path(folder);
    const fs::path full = fs::absolute(given, ec);
    if (ec) return false;
    if (Joined(full.lexically_normal().lexically_relative(base.lexically_normal()), clean))
        return true;
    const fs::path resolved = fs::weakly_canonical(full, ec);
    if (ec) return false;
    const fs::path resolvedBase = fs::weakly_canonical(base, ec);
    return !ec && Joined(resolved.lexically_relative(resolvedBase), clean);
}
