// When outputs may be planned file by file as the files are found: only where no output can fall
// on another output or on an input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outputplan.h"

namespace fs = std::filesystem;

TEST(OutputPlan, PlannableOneByOneOnlyWhereNoOutputCanMeetAnotherFile) {
    char name[] = "/tmp/outputplan.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string root = name;
    auto make = [&](const std::string& relative) {
        fs::create_directories(fs::path(root + "/" + relative).parent_path());
        std::ofstream(root + "/" + relative) << "FREQUENCIES x.\n";
    };
    make("in/a.sps");
    make("in/sub/b.sps");
    make("linked/a.sps");
    fs::create_symlink(root + "/in/a.sps", root + "/linked/alias.sps");
    make("old/a.sps");
    make("withlink/a.sps");
    fs::create_directory_symlink(root + "/in", root + "/withlink/sub");

    const struct {
        std::vector<std::string> paths;
        std::string dir;
        bool expected;
    } cases[] = {
        {{"in"}, "fresh", true},                     // nothing there yet
        {{"in"}, "old", true},                       // earlier outputs, no links
        {{"in", "linked"}, "fresh", false},          // two arguments may give one output
        {{"in/a.sps"}, "fresh", false},              // a file argument
        {{"linked"}, "fresh", false},                // a link among the inputs
        {{"in"}, "withlink", false},                 // a link under the output folder
        {{"in"}, "in/converted", false},             // the output folder inside the input
        {{"in/sub"}, "in", false},                   // the input inside the output folder
    };
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (const std::string& path : c.paths) paths.push_back(root + "/" + path);
        EXPECT_EQ(OutputsPlannableOneByOne(paths, root + "/" + c.dir), c.expected) << c.paths[0] << " -> " << c.dir;
    }
    fs::remove_all(root);
}
