// The --exclude patterns over relative paths, and the progress line's text.
#include "pathpattern.h"

#include <gtest/gtest.h>

#include <string>

#include "progressline.h"

namespace {

struct PatternCase {
    const char* pattern;
    const char* path;
    bool matches;
};

TEST(PathPattern, MatchesTheWholePathAsAShellPatternWould) {
    const PatternCase cases[] = {
        {"archive", "archive", true},
        {"archive", "sub/archive", false},  // the whole path, not its last part
        {"archive", "archive2", false},
        {"*/archive", "sub/archive", true},
        {"*archive", "a/b/archive", true},  // a star crosses folders
        {"*.bak.sps", "x.bak.sps", true},
        {"*.bak.sps", "deep/er/x.bak.sps", true},
        {"*.bak.sps", "x.sps", false},
        {"*.SPS", "x.sps", false},  // letter case counts
        {"draft?.sps", "draft1.sps", true},
        {"draft?.sps", "draft10.sps", false},
        {"draft?.sps", "draft.sps", false},
        {"[Dd]raft*", "Draft", true},
        {"[a-c]x", "bx", true},
        {"[a-c]x", "dx", false},
        {"[!a-c]x", "dx", true},
        {"[!a-c]x", "ax", false},
        {"[]]x", "]x", true},  // a ] first in a set is one of it
        {"[x", "[x", true},    // an unclosed [ is itself
        {"\\*", "*", true},
        {"\\*", "a", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"**", "", true},
        {"?", "", false},
        {"", "", true},
        {"", "a", false},
        {"Größe*", "Größe.sps", true},  // bytes of UTF-8 names as they are
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(PathMatches(c.pattern, c.path), c.matches) << c.pattern << " on " << c.path;
    EXPECT_TRUE(AnyPathMatches({"x", "*.tmp.sps"}, "a.tmp.sps"));
    EXPECT_FALSE(AnyPathMatches({}, "a.sps"));
}

TEST(ProgressLine, TotalAndPercentageOnceEveryFileIsFound) {
    EXPECT_EQ(ProgressText(12, 40, false, 1), "12 files, 1 problem");
    EXPECT_EQ(ProgressText(12, 4800, true, 3), "12/4800 files (0%), 3 problems");
    EXPECT_EQ(ProgressText(2399, 4800, true, 0), "2399/4800 files (49%), 0 problems");
    EXPECT_EQ(ProgressText(4799, 4800, true, 0),
              "4799/4800 files (99%), 0 problems");  // never 100% early
    EXPECT_EQ(ProgressText(4800, 4800, true, 0), "4800/4800 files (100%), 0 problems");
    EXPECT_EQ(ProgressText(0, 0, true, 0), "0 files, 0 problems");
}

}  // namespace
