// Output paths are compared in their absolute, normalised form, so "out/./a.sps" and
// "out/a.sps" are one path and an output reached through a link to an input folder is seen.
#include "outputplan.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "hostcompat/filenames.h"

namespace fs = std::filesystem;

namespace {

std::string Key(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(hostcompat::SystemPath(path), ec), ec);
    if (ec) full = fs::absolute(hostcompat::SystemPath(path), ec);
    return hostcompat::NameOf(full.lexically_normal());
}

// The output folder and the path below it, joined with "/" as the found paths are, so that a
// name is spelt alike on every platform.
std::string OutputPath(const std::string& dir, const std::string& relative) {
    const char last = dir.back();
#ifdef _WIN32
    if (last == '\\' || (dir.size() == 2 && last == ':')) return dir + relative;  // "C:x" is x in the current folder of drive C
#endif
    return last == '/' ? dir + relative : dir + "/" + relative;
}

// True when inner is outer or lies below it (whole components).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::vector<PlannedFile> PlanOutputs(const std::vector<FoundFile>& found, const std::string& dir) {
    std::vector<PlannedFile> plan;
    plan.reserve(found.size());
    for (const FoundFile& file : found) {
        PlannedFile planned{file.path, std::string(), file.error};
        if (!dir.empty() && file.error.empty()) planned.output = OutputPath(dir, file.relative);
        plan.push_back(std::move(planned));
    }
    if (dir.empty()) return plan;

    std::set<std::string> inputs;
    std::map<std::string, std::vector<std::size_t>> byOutput;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        inputs.insert(Key(plan[i].input));
        if (!plan[i].output.empty()) byOutput[Key(plan[i].output)].push_back(i);
    }
    for (const auto& [key, users] : byOutput) {
        for (std::size_t i : users) {
            PlannedFile& file = plan[i];
            if (users.size() > 1) {
                const PlannedFile& other = plan[users[0] == i ? users[1] : users[0]];
                file.error = "output " + file.output + " is also the output of " + other.input + "; not converted";
            } else if (inputs.count(key) != 0) {
                file.error = "output " + file.output + " is an input file; not converted";
            }
        }
    }
    return plan;
}

std::string InputFolderHolding(const std::string& dir, const std::vector<std::string>& paths) {
    fs::path outDir = fs::u8path(Key(dir));
    for (const std::string& path : paths) {
        hostcompat::NameKind kind = hostcompat::NameKind::Other;
        if (hostcompat::KindOfName(path, kind) != 0 || kind != hostcompat::NameKind::Folder) continue;
        if (IsWithin(outDir, fs::u8path(Key(path)))) return path;
    }
    return std::string();
}
