// Paths as text on POSIX: only "/" separates; a backslash and a colon are characters of a name.
// (Windows' separators and drives are checked under Wine by tests/windows/hostcompat/namecheck.)
#include "hostcompat/pathjoin.h"

#include <gtest/gtest.h>

namespace {

TEST(PathJoin, FoldersAndNamesJoinWithOneSlash) {
    const struct {
        const char* folder;
        const char* joined;    // with "x.sps"
        const char* folderOf;  // of folder
    } cases[] = {
        {"", "x.sps", ""},
        {"tree", "tree/x.sps", ""},
        {"tree/", "tree/x.sps", "tree"},
        {"/", "/x.sps", ""},
        {"tree/sub", "tree/sub/x.sps", "tree"},
        {"tree\\", "tree\\/x.sps", ""},  // a name ending in a backslash
        {"C:", "C:/x.sps", ""},          // a folder called C:
        {"a\\b/c", "a\\b/c/x.sps", "a\\b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hostcompat::JoinPath(c.folder, "x.sps"), c.joined) << c.folder;
        EXPECT_EQ(hostcompat::FolderOfPath(c.folder), c.folderOf) << c.folder;
    }
    EXPECT_EQ(hostcompat::DrivePrefixLength("C:/x"), 0u);
    EXPECT_EQ(hostcompat::SlashedPath("a\\b/c"), "a\\b/c");
}

}  // namespace
