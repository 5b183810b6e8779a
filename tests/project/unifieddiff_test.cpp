// The unified diff writer: hunk ranges and context, line ends kept, missing last line ends.
// That patch turns the input into the output is checked end to end (tests/cmdrecast/diff_test.sh).
#include "unifieddiff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Numbered(int from, int to, const char* ending = "\n") {
    std::string text;
    for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + ending;
    return text;
}

TEST(UnifiedDiff, EqualTextsHaveNoDiff) {
    EXPECT_EQ(UnifiedDiff("a.sps", "x\n", "x\n"), "");
    EXPECT_EQ(UnifiedDiff("a.sps", "", ""), "");
}

TEST(UnifiedDiff, HunksWithThreeLinesOfContext) {
    struct Case {
        const char* name;
        std::string before, after, diff;
    };
    const std::string ten = Numbered(1, 10);
    const Case cases[] = {
        {"one line replaced", ten, Numbered(1, 4) + "new\n" + Numbered(6, 10),
         "@@ -2,7 +2,7 @@\n line 2\n line 3\n line 4\n-line 5\n+new\n line 6\n line 7\n line 8\n"},
        {"lines added at the start", ten, "a\nb\n" + ten, "@@ -1,3 +1,5 @@\n+a\n+b\n line 1\n line 2\n line 3\n"},
        {"a line removed at the end", ten, Numbered(1, 9), "@@ -7,4 +7,3 @@\n line 7\n line 8\n line 9\n-line 10\n"},
        {"two changes six lines apart share a hunk", Numbered(1, 20),
         Numbered(1, 4) + "x\n" + Numbered(6, 11) + "y\n" + Numbered(13, 20),
         "@@ -2,14 +2,14 @@\n line 2\n line 3\n line 4\n-line 5\n+x\n line 6\n line 7\n line 8\n line 9\n"
         " line 10\n line 11\n-line 12\n+y\n line 13\n line 14\n line 15\n"},
        {"seven lines apart, two hunks", Numbered(1, 20),
         Numbered(1, 4) + "x\n" + Numbered(6, 12) + "y\n" + Numbered(14, 20),
         "@@ -2,7 +2,7 @@\n line 2\n line 3\n line 4\n-line 5\n+x\n line 6\n line 7\n line 8\n"
         "@@ -10,7 +10,7 @@\n line 10\n line 11\n line 12\n-line 13\n+y\n line 14\n line 15\n line 16\n"},
        {"everything", "a\n", "b\n", "@@ -1 +1 @@\n-a\n+b\n"},
        {"from nothing", "", "a\n", "@@ -0,0 +1 @@\n+a\n"},
    };
    for (const Case& c : cases) {
        // The cases list only the hunks; the two name lines are the same for all of them and are
        // put in front here.
        EXPECT_EQ(UnifiedDiff("d/a.sps", c.before, c.after), "--- a/d/a.sps\n+++ b/d/a.sps\n" + c.diff) << c.name;
    }
}

TEST(UnifiedDiff, LineEndsAsTheFileHasThem) {
    // The carriage return stays part of each line's text, while the header lines end in a bare
    // line feed.
    EXPECT_EQ(UnifiedDiff("a", "x\r\ny\r\n", "x\r\nz\r\n"), "--- a/a\n+++ b/a\n@@ -1,2 +1,2 @@\n x\r\n-y\r\n+z\r\n");
    // Both last lines lack their line end, so the marker follows the removed line and the added
    // one.
    EXPECT_EQ(UnifiedDiff("a", "x\ny", "x\nz"),
              "--- a/a\n+++ b/a\n@@ -1,2 +1,2 @@\n x\n-y\n\\ No newline at end of file\n+z\n"
              "\\ No newline at end of file\n");
    // Gaining only the final line end is a change too, and the marker stands after the old line
    // alone.
    EXPECT_EQ(UnifiedDiff("a", "x\ny", "x\ny\n"),
              "--- a/a\n+++ b/a\n@@ -1,2 +1,2 @@\n x\n-y\n\\ No newline at end of file\n+y\n");
}

TEST(UnifiedDiff, ANameWithABlankEndsInATab) {
    // The tab shows a patch tool where a name containing a blank ends.
    EXPECT_EQ(UnifiedDiff("d/my file.sps", "a\n", "b\n"),
              "--- a/d/my file.sps\t\n+++ b/d/my file.sps\t\n@@ -1 +1 @@\n-a\n+b\n");
}

TEST(UnifiedDiff, AwkwardNamesAreQuotedAsGitQuotesThem) {
    const struct {
        std::string name, header;
    } cases[] = {
        {"n/new\nline.sps", "\"a/n/new\\nline.sps\""},
        {"n/tab\tx.sps", "\"a/n/tab\\tx.sps\""},
        {"n/back\\slash \"q\".sps", "\"a/n/back\\\\slash \\\"q\\\".sps\""},
        {"n/\x01\x1b\x7f\a\r.sps", "\"a/n/\\001\\033\\177\\a\\r.sps\""},
        {"n/Größe.sps", "a/n/Größe.sps"},  // bytes from 0x80 stay as they are
    };
    for (const auto& c : cases) {
        const std::string diff = UnifiedDiff(c.name, "a\n", "b\n");
        // Cutting at the first line feed also tests the quoting: a raw one from the name would end
        // the header early. Control bytes without a letter escape become three octal digits, so
        // 0x1b is \033.
        EXPECT_EQ(diff.substr(0, diff.find('\n')), "--- " + c.header) << c.name;
    }
}

// With kept spans only the rest is compared; the diff of these texts is the same either way,
// and spans that are not kept (wrong, crossing, off a line start) are ignored.
TEST(UnifiedDiff, KeptSpansGiveTheSameDiff) {
    const std::string before =
        Numbered(1, 8) + "T1\n" + Numbered(10, 20) + "T2\n" + Numbered(22, 30);
    const std::string after =
        Numbered(1, 8) + "C1\nC1\n" + Numbered(10, 20) + "C2\n" + Numbered(22, 30);
    // The first eight lines are equal, so t1 is the same offset in both texts. After the first
    // change they differ by three bytes, because "T1\n" became "C1\nC1\n".
    const std::size_t t1 = before.find("T1"), t2 = before.find("T2"), c2 = after.find("C2");
    const std::string plain = UnifiedDiff("a", before, after);
    // A span is an offset in before, an offset in after and a length. The first list is right
    // throughout. In the second, a span runs one byte into T1, another goes back to the start, and
    // the last misses the three-byte shift. In the third, offset 1000 lies past the end of the
    // text.
    const std::vector<std::vector<KeptSpan>> lists = {
        {{0, 0, t1}, {t1 + 3, t1 + 6, t2 - t1 - 3}, {t2 + 3, c2 + 3, before.size() - t2 - 3}},
        {{0, 0, t1 + 1}, {t2 + 3, c2 + 3, 5}, {0, 0, 4}, {t1 + 3, t1 + 3, t2 - t1 - 3}},
        {{1000, 0, 5}, {0, 0, before.size()}},
    };
    for (const auto& kept : lists) EXPECT_EQ(UnifiedDiff("a", before, after, kept), plain);
}

TEST(UnifiedDiff, ShortestScriptOnALongFile) {
    // Two small changes far apart in a long file: exactly two hunks of seven lines.
    const std::string before = Numbered(1, 5000);
    const std::string after = Numbered(1, 99) + "x\n" + Numbered(101, 4899) + Numbered(4901, 5000);
    const std::string diff = UnifiedDiff("a", before, after);
    EXPECT_NE(diff.find("@@ -97,7 +97,7 @@\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find("@@ -4897,7 +4897,6 @@\n"), std::string::npos) << diff;
}

TEST(UnifiedDiff, Colours) {
    // The colour is reset before the line end, including a carriage return, and the context line
    // gets no codes. The two name lines are bold, not red and green, despite their first
    // characters.
    EXPECT_EQ(ColouredDiff("--- a/x\n+++ b/x\n@@ -1 +1 @@\n-a\r\n+b\n c\n"),
              "\033[1m--- a/x\033[m\n\033[1m+++ b/x\033[m\n\033[36m@@ -1 +1 @@\033[m\n\033[31m-a\033[m\r\n"
              "\033[32m+b\033[m\n c\n");
}

}  // namespace
