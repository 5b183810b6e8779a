// Host multibyte services in the UTF-8 mode used for UTF-8 and plain "C" locales.
#include "hostcompat/mbcs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Mbcs, CharacterLengths) {
    struct Case {
        const char* bytes;
        int length;
    } cases[] = {
        {"", 0},           {"a", 1},
        {"\xC3\xA9", 2},   {"\xEA\xB0\x80", 3},     {"\xF0\x9F\x98\x80", 4},
        {"\xE9t", 1},      // Latin-1 byte: a character of its own
        {"\xC3", 1},       // incomplete at the end
        {"\xC0\xAF", 1},   // overlong
        {"\xED\xA0\x80", 1},  // surrogate
    };
    for (const Case& c : cases) {
        std::string s(c.bytes);
        // The size passed includes the terminating NUL, so the empty string still offers one byte
        // to look at and yields 0, and the lone \xC3 is followed by a NUL, not a continuation
        // byte, and counts as 1.
        EXPECT_EQ(KOVAMBmblen_A(s.c_str(), s.size() + 1), c.length) << c.bytes;
    }
}

// The limit counts bytes: after seven letters a three-byte character would end at byte 10, past 8,
// so it is dropped whole, while the two-byte one after six letters ends exactly at 8 and stays.
TEST(Mbcs, TruncateNeverSplitsACharacter) {
    struct Case {
        const char* name;
        std::size_t limit;
        const char* kept;
    } cases[] = {
        {"ABCDEFGHIJKL", 8, "ABCDEFGH"},
        {"ABCDEFG\xEA\xB0\x80XX", 8, "ABCDEFG"},
        {"ABCDEF\xC3\xA9XX", 8, "ABCDEF\xC3\xA9"},
        {"short", 8, "short"},
    };
    for (const Case& c : cases) {
        std::string s(c.name);
        EXPECT_STREQ(KOVAMBStringTruncate_A(&s[0], c.limit), c.kept) << c.name;
    }
}

TEST(Mbcs, UpperCaseAndCaselessCompareKeepLengths) {
    std::string s = "income \xE9t\xC3\xA9 x1";
    KOVAMBstrupr_A(&s[0]);
    EXPECT_EQ(s.substr(0, 8), "INCOME \xE9");
    EXPECT_EQ(s.size(), std::string("income \xE9t\xC3\xA9 x1").size());
    // Nonzero means equal here, unlike strcmp; a length of -1 goes with NUL-terminated text, while
    // an explicit 2 leaves the x out.
    EXPECT_NE(KOVAMBqstricmp_A("with", -1, "WITH", -1, 0), 0);
    EXPECT_NE(KOVAMBqstricmp_A("wi", 2, "WIx", 2, 0), 0);
    EXPECT_EQ(KOVAMBqstricmp_A("with", -1, "WIT", -1, 0), 0);
}

}  // namespace
