// The search gives the files of a tree in sorted path order, each once, taking folder levels one
// at a time: the same list a full listing sorted by path gives, whatever names sort around a
// folder's slash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filefinder.h"

namespace fs = std::filesystem;

namespace {

class FileFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/filefinder.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_root = name;
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string Path(const std::string& relative) const { return m_root + "/" + relative; }
    void Make(const std::string& relative) const {
        fs::create_directories(fs::path(Path(relative)).parent_path());
        std::ofstream(Path(relative)) << "FREQUENCIES x.\n";
    }

    std::string m_root;
};

std::vector<std::string> Paths(const std::vector<FoundFile>& found) {
    std::vector<std::string> paths;
    for (const FoundFile& file : found) paths.push_back(file.path);
    return paths;
}

}  // namespace

TEST_F(FileFinderTest, SortedPathOrderAroundFolderNames) {
    // Names that sort before and after a folder's slash: ' ', '!', '-', '.' come before '/'.
    for (const char* name : {"a.sps", "a b.sps", "a!.sps", "A.sps", "a/b.sps", "a/c/d.SPS", "a b/x.sps",
                             "a-b/x.sps", "a.b/y.sps", "ab.sps", "\xC3\xA9.sps", "z/deep/er/e.sps", "a/notes.txt"})
        Make(name);
    fs::create_directory_symlink(Path("a"), Path("z/linked"));  // not followed
    fs::create_symlink(Path("a.sps"), Path("z/l.sps"));         // a file to convert, found as a link

    std::vector<std::string> expected;
    for (auto it = fs::recursive_directory_iterator(m_root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_symlink() && fs::is_directory(it->path())) continue;
        if (!it->is_directory() && IsSyntaxFileName(name)) expected.push_back(it->path().string());
    }
    std::sort(expected.begin(), expected.end());

    const std::vector<FoundFile> found = FindSyntaxFiles({m_root});
    EXPECT_EQ(Paths(found), expected);
    for (const FoundFile& file : found) {
        EXPECT_EQ(file.path, m_root + "/" + file.relative);
        EXPECT_EQ(file.link, file.relative == "z/l.sps") << file.relative;
        EXPECT_TRUE(file.error.empty());
    }
}

TEST_F(FileFinderTest, ArgumentsMergedByPathEachPathOnce) {
    for (const char* name : {"a.sps", "a/b.sps", "a/c.sps", "b.sps"}) Make(name);
    // A folder given twice, a folder inside another, and a file inside both: the first argument
    // that reaches a path decides where it goes.
    const std::vector<FoundFile> found =
        FindSyntaxFiles({Path("b.sps"), Path("a"), m_root, Path("a/c.sps"), Path("a")});
    const std::vector<std::string> paths = Paths(found);
    EXPECT_EQ(paths, (std::vector<std::string>{Path("a.sps"), Path("a/b.sps"), Path("a/c.sps"), Path("b.sps")}));
    std::vector<std::string> relative;
    for (const FoundFile& file : found) relative.push_back(file.relative);
    EXPECT_EQ(relative, (std::vector<std::string>{"a.sps", "b.sps", "c.sps", "b.sps"}));
}

// One file reached through arguments spelt differently (./, a trailing slash, "..", a link to
// the folder, a file argument inside a folder argument) is given once, where it sorts first;
// separate arguments that do not overlap keep every file, hard links included.
TEST_F(FileFinderTest, OverlappingArgumentsGiveEachFileOnceByIdentity) {
    for (const char* name : {"S/a.sps", "S/sub/b.sps", "T/c.sps"}) Make(name);
    fs::create_directory_symlink(Path("S"), Path("L"));
    fs::create_hard_link(Path("T/c.sps"), Path("T/d.sps"));
    const std::string dotted = m_root + "/./S/";
    const std::vector<std::string> paths =
        Paths(FindSyntaxFiles({Path("S"), dotted, Path("S/sub/../a.sps"), Path("L"), Path("T")}));
    EXPECT_EQ(paths, (std::vector<std::string>{dotted + "a.sps", dotted + "sub/b.sps",
                                               Path("T/c.sps"), Path("T/d.sps")}));
    EXPECT_EQ(Paths(FindSyntaxFiles({Path("S/a.sps"), Path("T")})),
              (std::vector<std::string>{Path("S/a.sps"), Path("T/c.sps"), Path("T/d.sps")}));
}

TEST_F(FileFinderTest, AFolderThatCannotBeReadIsListedWhereItsPathSorts) {
    if (geteuid() == 0) GTEST_SKIP() << "a privileged user reads every folder";
    for (const char* name : {"data.sps", "data b.sps", "data/in.sps", "e.sps"}) Make(name);
    fs::permissions(Path("data"), fs::perms::none);
    const std::vector<FoundFile> found = FindSyntaxFiles({m_root});
    fs::permissions(Path("data"), fs::perms::owner_all);
    ASSERT_EQ(Paths(found), (std::vector<std::string>{Path("data"), Path("data b.sps"), Path("data.sps"), Path("e.sps")}));
    EXPECT_EQ(found[0].error.rfind("cannot read folder: ", 0), 0u) << found[0].error;
}
