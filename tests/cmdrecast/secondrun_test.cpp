// A second run over a converted tree changes nothing: converting the converter's own output
// again, under the same rules, gives the same bytes, for every case input and both rule sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "converter.h"

namespace {

namespace fs = std::filesystem;

// The bytes the converter's output file holds for input.
std::string Convert(const std::string& input, bool batch) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::istringstream in(input);
    ConvertOptions options;
    options.batch = batch;
    bool written = false;
    ConvertToFile(in, file, options, written);
    EXPECT_TRUE(written);
    std::rewind(file);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        out.append(buffer, n);
    std::fclose(file);
    return out;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(SecondRun, ChangesNothingInAnyCaseOutput) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(CMDRECAST_CASES_DIR)) {
        const fs::path input = entry.path() / "input.sps";
        if (!fs::is_regular_file(input)) continue;
        ++files;
        const std::string bytes = ReadFile(input);
        for (bool batch : {false, true}) {
            const std::string once = Convert(bytes, batch);
            EXPECT_EQ(Convert(once, batch), once)
                << entry.path().filename().string() << (batch ? " (batch rules)" : "")
                << ": the first run's output:\n"
                << once;
        }
    }
    EXPECT_GT(files, 0) << "no case found in " << CMDRECAST_CASES_DIR;
}

}  // namespace
