// File names on POSIX: the bytes as given, passed to the system unchanged.
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "hostcompat/filenames.h"

namespace hostcompat {

// The program name is left out; the test on argc keeps the range from running backwards when argc
// is 0.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

std::filesystem::path SystemPath(const std::string& name) { return std::filesystem::path(name); }

std::string NameOf(const std::filesystem::path& path) { return path.string(); }

// stat follows links, so a link to a folder counts as a folder and a dangling one returns ENOENT.
// On failure kind keeps its old value.
int KindOfName(const std::string& name, NameKind& kind) {
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return errno;
    kind = S_ISREG(info.st_mode) ? NameKind::File : S_ISDIR(info.st_mode) ? NameKind::Folder : NameKind::Other;
    return 0;
}

// Success is read from the error code, because create_directories returns false for a folder that
// already exists, which counts as success here.
int CreateFolders(const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(name), ec);
    return ec ? ec.value() : 0;
}

std::FILE* OpenFile(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }

}  // namespace hostcompat
