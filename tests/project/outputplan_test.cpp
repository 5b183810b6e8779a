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
    fs::create_directories(root + "/hardlinked/sub");
    fs::create_hard_link(root + "/in/sub/b.sps", root + "/hardlinked/sub/b.sps");

    const struct {
        std::vector<std::string> paths;
        std::string dir;
        bool expected;
    } cases[] = {
        {{"in"}, "fresh", true},             // nothing there yet
        {{"in"}, "old", true},               // earlier outputs, no links
        {{"in", "linked"}, "fresh", false},  // two arguments may give one output
        {{"in/a.sps"}, "fresh", false},      // a file argument
        {{"linked"}, "fresh", false},        // a link among the inputs
        {{"in"}, "withlink", false},         // a link under the output folder
        {{"in"}, "in/converted", false},     // the output folder inside the input
        {{"in/sub"}, "in", false},           // the input inside the output folder
        {{"in"}, "hardlinked", false},       // a file with a second name under the output folder
    };
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (const std::string& path : c.paths) paths.push_back(root + "/" + path);
        EXPECT_EQ(OutputsPlannableOneByOne(paths, root + "/" + c.dir), c.expected) << c.paths[0] << " -> " << c.dir;
    }
    fs::remove_all(root);
}

// An output on an input under any name is found: another spelling, a symbolic link, a hard link;
// and an input in the review's page folder. Outputs that do not exist yet need no search.
TEST(OutputPlan, OutputOverInputWhateverItsName) {
    char name[] = "/tmp/outputplan.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string root = name;
    fs::create_directories(root + "/in/sub");
    fs::create_directories(root + "/pages");
    std::ofstream(root + "/in/a.sps") << "FREQUENCIES x.\n";
    std::ofstream(root + "/pages/p.sps") << "FREQUENCIES x.\n";
    std::ofstream(root + "/other.json") << "{}\n";
    fs::create_symlink(root + "/in/a.sps", root + "/alias.json");
    fs::create_hard_link(root + "/in/a.sps", root + "/second.json");
    const std::vector<std::string> in{root + "/in", root + "/pages/p.sps"};

    EXPECT_EQ(
        OutputOverInput(in, root + "/in/sub/../a.sps", "", ""),
        "--report " + root + "/in/sub/../a.sps would overwrite the input " + root + "/in/a.sps");
    EXPECT_EQ(OutputOverInput(in, "", root + "/alias.json", ""),
              "--html " + root + "/alias.json would overwrite the input " + root + "/in/a.sps");
    EXPECT_EQ(OutputOverInput(in, root + "/second.json", "", ""),
              "--report " + root + "/second.json would overwrite the input " + root + "/in/a.sps");
    EXPECT_EQ(OutputOverInput(in, "", root + "/pages.html", root + "/pages"),
              "--html " + root + "/pages.html would write its pages into " + root +
                  "/pages, which holds the input " + root + "/pages/p.sps");
    EXPECT_EQ(OutputOverInput(in, root + "/other.json", root + "/new.html", root + "/new_files"),
              "");
    EXPECT_EQ(OutputOverInput(in, "-", "", ""), "");

    std::vector<PlannedFile> plan{{root + "/in/a.sps", root + "/out/a.sps", ""},
                                  {root + "/pages/p.sps", root + "/second.json", ""}};
    EXPECT_EQ(OutputOverInput(plan), "the output " + root + "/second.json of " + root +
                                         "/pages/p.sps would overwrite the input " + root +
                                         "/in/a.sps");
    plan.pop_back();
    EXPECT_EQ(OutputOverInput(plan), "");
    fs::remove_all(root);
}
