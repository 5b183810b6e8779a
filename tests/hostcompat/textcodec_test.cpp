// The text services for files in other encodings: the UTF-8 decoder, columns, UTF-16 with its
// mark, named code pages.
#include <gtest/gtest.h>

#include <string>

#include "hostcompat/textcodec.h"

namespace {

using hostcompat::Utf16Form;

TEST(Utf8, DecodesEachLengthToItsBoundsAndNothingBeyond) {
    // Rows sit on both sides of each limit: 0x7FF is the last value that fits two bytes (0x1F
    // shifted left by 6, plus 0x3F), 0x800 the first that needs three, and 0xD7FF and 0xE000
    // enclose the surrogates.
    struct Case {
        std::string bytes;
        std::size_t length;  // 0: not a sequence, the code point untouched
        char32_t cp;
    } cases[] = {
        {"A", 1, 0x41},
        {"\xC2\x80", 2, 0x80},
        {"\xDF\xBF", 2, 0x7FF},
        {"\xE0\xA0\x80", 3, 0x800},
        {"\xEF\xBF\xBF", 3, 0xFFFF},
        {"\xED\x9F\xBF", 3, 0xD7FF},
        {"\xEE\x80\x80", 3, 0xE000},
        {"\xF0\x90\x80\x80", 4, 0x10000},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\xC1\xBF", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},  // overlong
        {"\xED\xA0\x80", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},  // surrogate, above U+10FFFF
        {"\xE2\x82", 0, 0},
        {"\x80", 0, 0},  // cut; a lone continuation byte
    };
    for (const Case& c : cases) {
        // Set anew for each row, since a value left over from the row before would fail the
        // refused rows, which expect 0.
        char32_t cp = 0;
        EXPECT_EQ(hostcompat::DecodeUtf8(c.bytes.data(), c.bytes.size(), cp), c.length) << c.bytes;
        EXPECT_EQ(cp, c.cp) << c.bytes;
        std::string again;
        // Accepted rows must encode back to the very bytes they came from; for refused rows
        // nothing is encoded, so both sides below are empty.
        if (c.length > 0) hostcompat::AppendUtf8(again, cp);
        EXPECT_EQ(again, c.length > 0 ? c.bytes : std::string()) << c.bytes;
    }
    EXPECT_EQ(hostcompat::Windows1252Character(0x80), U'\u20AC');
    EXPECT_EQ(hostcompat::Windows1252Character(0x81), char32_t(0x81));  // undefined: the C1 control
    EXPECT_EQ(hostcompat::Windows1252Character(0xE4), U'\u00E4');
}

// A column here counts characters, neither bytes nor display cells: the Hangul row has eight bytes
// and gives 4. Literals are split before "e" because it is a hex digit and would be taken into the
// escape.
TEST(TextColumn, CountsUtf8SequencesAndOtherBytesAsOneCharacterEach) {
    struct Case {
        std::string text;
        int column;
    } cases[] = {
        {"", 0},
        {"FREQ a", 6},
        {"\xEC\xA7\x80\xEC\x97\xAD x", 4},  // two Hangul syllables
        {"Gr\xC3\xB6\xC3\x9F" "e", 5},
        {"Gr\xF6\xDF" "e", 5},               // the same word in Windows-1252
        {"\xC0\xAF", 2},                     // an overlong form is two bytes, not a character
        {"\xEC\xA7", 2},                     // a cut sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostcompat::TextColumn(c.text.data(), c.text.data() + c.text.size()), c.column) << c.text;
}

TEST(Utf16, RoundTripsInBothFormsWithTheMark) {
    const std::string text = "FREQ \xEC\xA7\x80\xEC\x97\xAD.\r\n* \xF0\x9F\x98\x80 A\n";  // a pair beyond U+FFFF
    for (Utf16Form form : {Utf16Form::kLittleEndian, Utf16Form::kBigEndian}) {
        // The mark is written here, recognised from the first bytes on the next line, and dropped
        // again in decoding, as the text compared at the end has none.
        const std::string bytes = hostcompat::Utf8ToUtf16(text, form);
        EXPECT_EQ(hostcompat::Utf16FormOf(bytes.data(), bytes.size()), form);
        std::string back;
        ASSERT_TRUE(hostcompat::Utf16ToUtf8(bytes, form, back));
        EXPECT_EQ(back, text);
    }
    // The length is given because the bytes contain zeros, at the first of which a plain literal
    // would end: two for the mark and two for each character make 6.
    EXPECT_EQ(hostcompat::Utf8ToUtf16("A\n", Utf16Form::kLittleEndian), std::string("\xFF\xFE" "A\0\n\0", 6));
    EXPECT_EQ(hostcompat::Utf8ToUtf16("A\n", Utf16Form::kBigEndian), std::string("\xFE\xFF\0A\0\n", 6));
}

TEST(Utf16, RefusesWhatIsNotUtf16) {
    std::string utf8;
    // In turn: half a unit left at the end, a low surrogate (0xDC00) with nothing before it, and a
    // high one (0xD83D) followed by "A".
    EXPECT_FALSE(hostcompat::Utf16ToUtf8(std::string("\xFF\xFE" "A\0B", 5), Utf16Form::kLittleEndian, utf8));
    EXPECT_FALSE(hostcompat::Utf16ToUtf8(std::string("\xFF\xFE\x00\xDC", 4), Utf16Form::kLittleEndian, utf8));
    EXPECT_FALSE(hostcompat::Utf16ToUtf8(std::string("\xFF\xFE\x3D\xD8" "A\0", 6), Utf16Form::kLittleEndian, utf8));
    EXPECT_EQ(hostcompat::Utf16FormOf("FR", 2), Utf16Form::kNone);
    EXPECT_EQ(hostcompat::Utf16FormOf("\xFF", 1), Utf16Form::kNone);
}

TEST(NamedEncoding, ShowsCodePageTextAsUtf8) {
    // Shared by the calls below, so the later comparisons also show that a call replaces the
    // earlier text instead of adding to it.
    std::string utf8;
    ASSERT_TRUE(hostcompat::DecodeText("\xC1\xF6\xBF\xAA", "cp949", utf8));
    EXPECT_EQ(utf8, "\xEC\xA7\x80\xEC\x97\xAD");
    ASSERT_TRUE(hostcompat::DecodeText("\xC4\xE3\xBA\xC3", "GBK", utf8));
    EXPECT_EQ(utf8, "\xE4\xBD\xA0\xE5\xA5\xBD");
    ASSERT_TRUE(hostcompat::DecodeText("Gr\xF6\xDF" "e", "windows-1252", utf8));
    EXPECT_EQ(utf8, "Gr\xC3\xB6\xC3\x9F" "e");
    // 0xC3 opens a two-byte sequence but "(" cannot continue it; under the name UTF-8 the stray
    // byte is refused, not read as Windows-1252.
    EXPECT_FALSE(hostcompat::DecodeText("\xC3(", "UTF-8", utf8));
    EXPECT_FALSE(hostcompat::DecodeText("a", "no-such-encoding", utf8));
    EXPECT_TRUE(hostcompat::IsKnownEncoding("cp949"));
    EXPECT_FALSE(hostcompat::IsKnownEncoding("no-such-encoding"));
    EXPECT_FALSE(hostcompat::IsKnownEncoding(""));
}

}  // namespace
