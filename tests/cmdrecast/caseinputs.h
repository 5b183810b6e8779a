// The end-to-end cases' inputs, read whole, for the tests that hold a property over all of them.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CaseInput {
    std::string name;                   // the case folder's name
    std::filesystem::path folder;
    std::string bytes;                  // input.sps as it stands
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every case folder that holds an input.sps.
inline std::vector<CaseInput> CaseInputs() {
    std::vector<CaseInput> cases;
    for (const auto& entry : std::filesystem::directory_iterator(CMDRECAST_CASES_DIR)) {
        const std::filesystem::path input = entry.path() / "input.sps";
        if (!std::filesystem::is_regular_file(input)) continue;
        cases.push_back({entry.path().filename().string(), entry.path(), ReadWholeFile(input)});
    }
    return cases;
}
