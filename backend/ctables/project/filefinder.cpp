// The search walks each folder argument depth first, one folder level at a time, so that a
// folder that cannot be read is reported where it is instead of silently cutting the tree short.
// A folder's entries are taken in the order their paths sort in: a file at its name, a folder
// once at its name (where the error goes if it cannot be read) and once more at its name and a
// slash (where its contents sort). The arguments' searches are merged by path.
#include "filefinder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "folderentries.h"
#include "hostcompat/filenames.h"
#include "hostcompat/pathjoin.h"
#include "pathpattern.h"

namespace fs = std::filesystem;

namespace {

std::string FolderError(const std::string& reason) { return "cannot read folder: " + reason; }

// The identities of what path leads to and of every folder above it, in its resolved form.
std::vector<FileIdentity> IdentitiesUp(const std::string& path) {
    std::vector<FileIdentity> identities;
    std::error_code ec;
    fs::path at = fs::canonical(hostcompat::SystemPath(path), ec);
    if (ec) return identities;
    for (;;) {
        FileIdentity identity;
        if (IdentityOf(hostcompat::NameOf(at), identity)) identities.push_back(identity);
        if (!at.has_relative_path()) break;
        at = at.parent_path();
    }
    return identities;
}

}  // namespace

class SyntaxFileSearch::FolderWalk {
public:
    FolderWalk(const std::string& root, const std::vector<std::string>& exclude) : m_exclude(exclude) {
        std::vector<SearchEntry> entries;
        std::string reason;
        if (ListSearchEntries(root, entries, reason)) {
            m_levels.push_back(MakeLevel(root, std::string(), entries));
        } else {
            m_root = root;
            m_rootError = FolderError(reason);
        }
    }

    bool Next(FoundFile& file) {
        if (!m_rootError.empty()) {
            file = {m_root, std::string(), std::move(m_rootError), false};
            m_rootError.clear();
            return true;
        }
        while (!m_levels.empty()) {
            Level& level = m_levels.back();
            if (level.at == level.steps.size()) {
                m_levels.pop_back();
                continue;
            }
            const Step step = std::move(level.steps[level.at++]);
            const std::string name = step.Name();
            std::string path = hostcompat::JoinPath(level.folder, name);
            std::string relative = level.relative.empty() ? name : level.relative + "/" + name;
            if (step.kind == Step::kFile) {
                file = {std::move(path), std::move(relative), std::string(), step.link};
                return true;
            }
            if (step.kind == Step::kProbe) {
                std::vector<SearchEntry> entries;
                std::string reason;
                if (!ListSearchEntries(path, entries, reason)) {
                    file = {std::move(path), std::move(relative), FolderError(reason), false};
                    return true;
                }
                level.probed.emplace(name, std::move(entries));
                continue;
            }
            const auto probed = level.probed.find(name);
            if (probed == level.probed.end()) continue;  // could not be read: reported at its probe
            const std::vector<SearchEntry> entries = std::move(probed->second);
            level.probed.erase(probed);
            m_levels.push_back(MakeLevel(path, relative, entries));  // level is not used after this
        }
        return false;
    }

private:
    struct Step {
        enum Kind { kFile, kProbe, kEnter } kind;
        std::string key;  // the name, and a slash after a folder entered
        bool link;
        std::string Name() const { return kind == kEnter ? key.substr(0, key.size() - 1) : key; }
    };
    struct Level {
        std::string folder;
        std::string relative;
        std::vector<Step> steps;
        std::size_t at = 0;
        std::map<std::string, std::vector<SearchEntry>> probed;  // read, not yet entered
    };

    Level MakeLevel(const std::string& folder, const std::string& relative,
                    const std::vector<SearchEntry>& entries) const {
        Level level{folder, relative, {}, 0, {}};
        for (const SearchEntry& entry : entries) {
            if (entry.folder && entry.link) continue;  // links to folders are not followed
            // --exclude: a folder left out is not read at all.
            if (!m_exclude.empty() &&
                AnyPathMatches(m_exclude, relative.empty() ? entry.name : relative + "/" + entry.name))
                continue;
            if (entry.folder) {
                level.steps.push_back({Step::kProbe, entry.name, false});
                level.steps.push_back({Step::kEnter, entry.name + "/", false});
            } else if (IsSyntaxFileName(entry.name)) {
                level.steps.push_back({Step::kFile, entry.name, entry.link});
            }
        }
        std::sort(level.steps.begin(), level.steps.end(),
                  [](const Step& a, const Step& b) { return a.key < b.key; });
        return level;
    }

    const std::vector<std::string>& m_exclude;  // the search's patterns
    std::vector<Level> m_levels;  // the folders being walked, innermost last
    std::string m_root;
    std::string m_rootError;
};

// One argument's files in path order (a folder's), or all file arguments sorted by path; each
// file carries the position of the argument it came from, which decides between equal paths.
struct SyntaxFileSearch::Source {
    std::unique_ptr<FolderWalk> walk;
    std::vector<std::pair<FoundFile, std::size_t>> files;  // file arguments, sorted
    std::size_t nextFile = 0;
    std::size_t argument = 0;  // the folder argument's position
    FoundFile head;
    std::size_t headArgument = 0;
    bool hasHead = false;

    void Advance() {
        if (walk) {
            hasHead = walk->Next(head);
            headArgument = argument;
        } else if ((hasHead = nextFile < files.size())) {
            head = std::move(files[nextFile].first);
            headArgument = files[nextFile].second;
            ++nextFile;
        }
    }
};

bool ArgumentsOverlap(const std::vector<std::string>& paths) {
    if (paths.size() < 2) return false;
    // Each argument's own identity, then every argument's folders above it looked up among them:
    // a shell's glob may give thousands of arguments.
    std::vector<std::vector<FileIdentity>> up;
    std::set<FileIdentity> arguments;
    for (const std::string& path : paths) {
        up.push_back(IdentitiesUp(path));
        if (!up.back().empty() && !arguments.insert(up.back().front()).second)
            return true;  // given twice
    }
    for (const std::vector<FileIdentity>& identities : up) {
        for (std::size_t i = 1; i < identities.size(); ++i)
            if (arguments.count(identities[i]) != 0) return true;
    }
    return false;
}

SyntaxFileSearch::SyntaxFileSearch(const std::vector<std::string>& paths, std::vector<std::string> exclude)
    : SyntaxFileSearch(paths, std::move(exclude), ArgumentsOverlap(paths)) {}

SyntaxFileSearch::SyntaxFileSearch(const std::vector<std::string>& paths, std::vector<std::string> exclude,
                                   bool overlap)
    : m_exclude(std::move(exclude)), m_byIdentity(overlap) {
    auto arguments = std::make_unique<Source>();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& arg = paths[i];
        hostcompat::NameKind kind = hostcompat::NameKind::Other;
        if (hostcompat::KindOfName(arg, kind) == 0 && kind == hostcompat::NameKind::Folder) {
            auto source = std::make_unique<Source>();
            source->walk = std::make_unique<FolderWalk>(arg, m_exclude);
            source->argument = i;
            m_sources.push_back(std::move(source));
        } else {
            // A file argument is converted whatever its name; one that is missing is reported.
            FoundFile file{arg, hostcompat::NameOf(hostcompat::SystemPath(arg).filename()), std::string(), false};
            arguments->files.emplace_back(std::move(file), i);
        }
    }
    std::stable_sort(arguments->files.begin(), arguments->files.end(),
                     [](const auto& a, const auto& b) { return a.first.path < b.first.path; });
    m_sources.push_back(std::move(arguments));
    for (auto& source : m_sources) source->Advance();
}

SyntaxFileSearch::~SyntaxFileSearch() = default;

bool SyntaxFileSearch::Next(FoundFile& file) {
    for (;;) {
        Source* first = nullptr;
        for (auto& source : m_sources) {
            if (!source->hasHead) continue;
            if (first == nullptr || source->head.path < first->head.path ||
                (source->head.path == first->head.path && source->headArgument < first->headArgument))
                first = source.get();
        }
        if (first == nullptr) return false;
        const std::size_t argument = first->headArgument;
        file = std::move(first->head);
        first->Advance();
        if (m_any && file.path == m_last) continue;
        m_last = file.path;
        m_any = true;
        FileIdentity identity;
        if (m_byIdentity && file.error.empty() && IdentityOf(file.path, identity)) {
            const auto given = m_given.emplace(identity, argument);
            if (!given.second && given.first->second != argument)
                continue;  // found again through another argument
        }
        return true;
    }
}

bool IsSyntaxFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".sps";
}

std::vector<FoundFile> FindSyntaxFiles(const std::vector<std::string>& paths, const std::vector<std::string>& exclude) {
    std::vector<FoundFile> found;
    SyntaxFileSearch search(paths, exclude);
    for (FoundFile file; search.Next(file);) found.push_back(std::move(file));
    return found;
}
