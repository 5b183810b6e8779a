// Output paths are compared in their absolute, normalised form, so "out/./a.sps" and
// "out/a.sps" are one path and an output reached through a link to an input folder is seen.
#include "outputplan.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "folderentries.h"
#include "hostcompat/filenames.h"
#include "hostcompat/pathjoin.h"
#include "samefile.h"

namespace fs = std::filesystem;

namespace {

// The path need not exist: weakly_canonical resolves links in the leading part that does and
// normalises the rest as text, so an output not yet written still compares by where it would land.
// If that fails, the absolute form is normalised as text alone, with links left unresolved.
std::string Key(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(hostcompat::SystemPath(path), ec), ec);
    if (ec) full = fs::absolute(hostcompat::SystemPath(path), ec);
    return hostcompat::NameOf(full.lexically_normal());
}

// True when inner is outer or lies below it (whole components).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Components are compared rather than characters: /w/output is not within /w/out, though its
    // text starts the same. Equal paths run out together and count as within.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// True when a link (symbolic, or a file's second hard link) stands anywhere below folder (a folder
// that cannot be read counts as one: nothing is known of it).
bool AnyLinkBelow(const std::string& folder) {
    std::vector<SearchEntry> entries;
    std::string reason;
    if (!ListSearchEntries(folder, entries, reason)) return true;
    for (const SearchEntry& entry : entries) {
        // This comes before the descent below, so the recursion never follows a link and cannot be
        // led round in a circle by one.
        if (entry.link) return true;
        const std::string path = hostcompat::JoinPath(folder, entry.name);
        if (entry.folder && AnyLinkBelow(path)) return true;
        // A file with a second name may be an input under another name.
        std::error_code ec;
        // On failure hard_link_count returns the largest value of its type, which would pass the >
        // 1 test by itself; !ec keeps a failed query from counting as a second name.
        if (!entry.folder && fs::hard_link_count(hostcompat::SystemPath(path), ec) > 1 && !ec)
            return true;
    }
    return false;
}

}  // namespace

bool OutputsPlannableOneByOne(const std::vector<std::string>& paths, const std::string& dir) {
    if (paths.size() != 1) return false;
    hostcompat::NameKind kind = hostcompat::NameKind::Other;
    if (hostcompat::KindOfName(paths[0], kind) != 0 || kind != hostcompat::NameKind::Folder) return false;
    const fs::path in = fs::u8path(Key(paths[0]));
    const fs::path out = fs::u8path(Key(dir));
    // Both directions matter: with input /p and output /p/out the search could meet files the run
    // has just written, and with input /p/in and output /p an output could land on an input.
    if (IsWithin(in, out) || IsWithin(out, in)) return false;
    SyntaxFileSearch search(paths);
    for (FoundFile file; search.Next(file);) {
        if (file.link) return false;
    }
    if (hostcompat::KindOfName(dir, kind) != 0) return true;  // nothing there yet
    // When dir names something other than a folder the answer is also false, which leaves the
    // planning to PlanOutputs.
    return kind == hostcompat::NameKind::Folder && !AnyLinkBelow(dir);
}

PlannedFile PlanOutput(const FoundFile& found, const std::string& dir) {
    PlannedFile planned{found.path, std::string(), found.error};
    // An empty output is the mark for "nothing to write": PlanOutputs and OutputOverInput both
    // pass over such entries.
    if (!dir.empty() && found.error.empty())
        planned.output = hostcompat::JoinPath(dir, found.relative);
    return planned;
}

std::vector<PlannedFile> PlanOutputs(const std::vector<FoundFile>& found, const std::string& dir) {
    std::vector<PlannedFile> plan;
    plan.reserve(found.size());
    for (const FoundFile& file : found) plan.push_back(PlanOutput(file, dir));
    if (dir.empty()) return plan;

    // (An output that is an input is a usage error: OutputOverInput.)
    std::map<std::string, std::vector<std::size_t>> byOutput;
    // Grouping needs the whole list, since the last file may share its output with the first.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (!plan[i].output.empty()) byOutput[Key(plan[i].output)].push_back(i);
    }
    for (const auto& [key, users] : byOutput) {
        for (std::size_t i : users) {
            PlannedFile& file = plan[i];
            if (users.size() > 1) {
                // No file of a group wins, each gets the error. With users 0, 3 and 5, file 0
                // names 3, while 3 and 5 name 0. The output path stays set, so OutputOverInput
                // still checks it.
                const PlannedFile& other = plan[users[0] == i ? users[1] : users[0]];
                file.error = "output " + file.output + " is also the output of " + other.input +
                             "; not converted";
            }
        }
    }
    return plan;
}

std::string InputFolderHolding(const std::string& dir, const std::vector<std::string>& paths) {
    fs::path outDir = fs::u8path(Key(dir));
    for (const std::string& path : paths) {
        hostcompat::NameKind kind = hostcompat::NameKind::Other;
        // File arguments are passed over, as nothing can lie inside them. The match is returned as
        // the caller spelled it, not in its Key form.
        if (hostcompat::KindOfName(path, kind) != 0 || kind != hostcompat::NameKind::Folder) continue;
        if (IsWithin(outDir, fs::u8path(Key(path)))) return path;
    }
    return std::string();
}

std::string OutputOverInput(const std::vector<std::string>& paths, const std::string& reportPath,
                            const std::string& htmlPath, const std::string& pageFolder) {
    struct Named {
        const char* option;
        std::string path;
        FileIdentity identity;
    };
    std::vector<Named> files;
    for (const auto& [option, path] :
         {std::pair<const char*, std::string>{"--report", reportPath}, {"--html", htmlPath}}) {
        FileIdentity identity;
        // An output that has no identity yet, such as one that does not exist, cannot be one of
        // the inputs and needs no comparison.
        if (!path.empty() && path != "-" && IdentityOf(path, identity))
            files.push_back({option, path, identity});
    }
    FileIdentity folder;
    const bool haveFolder = !pageFolder.empty() && IdentityOf(pageFolder, folder);
    // Nothing is left to compare with, so the walk over the inputs is saved.
    if (files.empty() && !haveFolder) return std::string();
    // Files come in path order, so most share the folder of the one before: its identity is
    // taken once.
    std::string lastAbove;
    bool lastAboveIsFolder = false;
    SyntaxFileSearch search(paths);
    for (FoundFile found; search.Next(found);) {
        FileIdentity identity;
        if (!found.error.empty() || !IdentityOf(found.path, identity)) continue;
        for (const Named& file : files)
            if (file.identity == identity)
                return std::string(file.option) + " " + file.path + " would overwrite the input " +
                       found.path;
        if (!haveFolder) continue;
        const fs::path above = hostcompat::SystemPath(found.path).parent_path();
        // A bare name such as a.sps has an empty parent, which stands for the current folder. It
        // also keeps aboveName from equalling the initial lastAbove, so the first file does look
        // its folder up.
        const std::string aboveName = above.empty() ? std::string(".") : hostcompat::NameOf(above);
        if (aboveName != lastAbove) {
            FileIdentity parent;
            lastAbove = aboveName;
            lastAboveIsFolder = IdentityOf(aboveName, parent) && parent == folder;
        }
        if (lastAboveIsFolder)
            return "--html " + htmlPath + " would write its pages into " + pageFolder +
                   ", which holds the input " + found.path;
    }
    return std::string();
}

std::string OutputOverInput(const std::vector<PlannedFile>& plan) {
    std::map<FileIdentity, std::size_t> inputs;
    // Every input is recorded before any output is checked, because the output of the first file
    // may be the input of a later one. When two inputs are the same file, emplace keeps the
    // earlier, and that is the one the message names.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        FileIdentity identity;
        if (IdentityOf(plan[i].input, identity)) inputs.emplace(identity, i);
    }
    for (const PlannedFile& file : plan) {
        FileIdentity identity;
        if (file.output.empty() || !IdentityOf(file.output, identity)) continue;
        const auto input = inputs.find(identity);
        if (input != inputs.end())
            return "the output " + file.output + " of " + file.input +
                   " would overwrite the input " + plan[input->second].input;
    }
    return std::string();
}
