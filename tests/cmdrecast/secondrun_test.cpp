// A second run over a converted tree changes nothing: converting the converter's own output
// again, under the same rules, gives the same bytes, for every case input and both rule sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "caseinputs.h"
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

TEST(SecondRun, ChangesNothingInAnyCaseOutput) {
    int files = 0;
    for (const CaseInput& input : CaseInputs()) {
        ++files;
        for (bool batch : {false, true}) {
            const std::string once = Convert(input.bytes, batch);
            EXPECT_EQ(Convert(once, batch), once)
                << input.name << (batch ? " (batch rules)" : "")
                << ": the first run's output:\n"
                << once;
        }
    }
    EXPECT_GT(files, 0) << "no case found in " << CMDRECAST_CASES_DIR;
}

}  // namespace
