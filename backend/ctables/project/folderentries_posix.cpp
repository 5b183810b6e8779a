// Folder entries on POSIX, through std::filesystem: the link status tells a link from what it
// names.
#include "folderentries.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool ListSearchEntries(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries,
                       std::string& reason) {
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = entry.path().filename().string();
        std::error_code kindError;
        fs::file_status own = entry.symlink_status(kindError);
        if (fs::is_symlink(own)) {
            if (fs::is_directory(fs::status(entry.path(), kindError))) continue;
            entries.emplace_back(std::move(name), false);
        } else {
            entries.emplace_back(std::move(name), fs::is_directory(own));
        }
    }
    if (ec) reason = ec.message();
    return !ec;
}
