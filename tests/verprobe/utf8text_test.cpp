// Conversion of UTF-16 values to UTF-8 within a fixed room.
#include "versionapi/utf8text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The field converted counts the bytes written without an added terminator, though one that is
// part of the source counts. "ab" with its own NUL gives 3, while "ab" alone gives 2 even though
// three bytes are written.
struct ConversionCase {
    const char* name;
    std::u16string text;
    std::size_t room;
    std::string expected;  // the bytes written, an added terminator included
    std::size_t converted;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class Utf16ToUtf8 : public testing::TestWithParam<ConversionCase> {};

TEST_P(Utf16ToUtf8, WholeCharactersAndATerminatorWithinTheRoom) {
    const ConversionCase& c = GetParam();
    std::vector<std::uint8_t> source;
    // Splits each unit low byte first, so the source is UTF-16LE whatever the byte order of the
    // host.
    for (char16_t u : c.text) source.insert(source.end(), {std::uint8_t(u), std::uint8_t(u >> 8)});
    std::string out(c.room + 4, '#');  // '#' marks bytes that must stay untouched
    EXPECT_EQ(versionapi::Utf16ToUtf8(source.data(), c.text.size(), out.data(), c.room),
              c.converted);
    // Comparing the whole buffer checks the text and the guard bytes at once. In the case "NoRoom"
    // all four '#' must survive, so not even a terminator may be written.
    EXPECT_EQ(out, c.expected + std::string(out.size() - c.expected.size(), '#'));
}

// The cut cases leave space for the terminator: two 3-byte euro signs and a NUL need 7 bytes, so a
// room of 6 keeps one sign and its NUL, 4 bytes in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToUtf8,
    testing::Values(
        ConversionCase{"WithTerminator", std::u16string(u"ab\0", 3), 6, std::string("ab\0", 3), 3},
        ConversionCase{"TerminatorAdded", u"ab", 4, std::string("ab\0", 3), 2},  // terminator added
        ConversionCase{"CutTwoByte", u"\u00e9\u00e9", 4, std::string("\xc3\xa9\0", 3), 2},
        ConversionCase{"CutThreeByte", std::u16string(u"\u20ac\u20ac\0", 3), 6,
                       std::string("\xe2\x82\xac\0", 4), 3},
        ConversionCase{"PairDoesNotFit", u"\U0001F600", 4, std::string("\0", 1),
                       0},  // 4 bytes + terminator > 4
        ConversionCase{"PairFits", u"\U0001F600", 5, std::string("\xf0\x9f\x98\x80\0", 5), 4},
        ConversionCase{"UnpairedSurrogate", std::u16string(1, u'\xd800') + u"a", 6,
                       std::string("\xef\xbf\xbd"
                                   "a\0",
                                   5),
                       4},
        ConversionCase{"NoRoom", u"a", 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToUtf16, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(versionapi::Utf8ToUtf16("A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"),
              u"A\u00e9\u20ac\U0001F600");
    // The literal is split because a hex escape takes in every hex digit that follows, and the 'a'
    // would become part of it.
    EXPECT_EQ(versionapi::Utf8ToUtf16("\x80"
                                      "a\xc3"),
              u"\ufffd"
              u"a\ufffd");
    // The three bytes encode U+D800 and must give one replacement character together, not one for
    // each byte.
    EXPECT_EQ(versionapi::Utf8ToUtf16("\xed\xa0\x80"), u"\ufffd");  // an encoded surrogate
}

}  // namespace
