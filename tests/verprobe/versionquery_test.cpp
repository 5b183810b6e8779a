// The block layout of the read and the rules of the value query, on the english.exe fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixturebytes.h"
#include "versionapi/peresource.h"
#include "versionapi/versionapi.h"

namespace verprobetest {
namespace {

std::size_t DeclaredLength(const Bytes& block) { return Get(block, 0, 2); }

// Offset of the first occurrence of text, as UTF-16LE, in the block's first half.
std::size_t Utf16Offset(const Bytes& block, const std::u16string& text) {
    Bytes pattern;
    for (char16_t c : text) pattern.insert(pattern.end(), {std::uint8_t(c), std::uint8_t(c >> 8)});
    const auto end = block.begin() + DeclaredLength(block);
    const auto at = std::search(block.begin(), end, pattern.begin(), pattern.end());
    EXPECT_NE(at, end);
    return static_cast<std::size_t>(at - block.begin());
}

TEST(VersionRead, ResourceThenMarkerAndZerosInATwicePlusFourBlock) {
    const Bytes file = ReadFixture("english.exe");
    MemorySource source(file);
    const auto resource = versionapi::FindVersionResource(source);
    ASSERT_TRUE(resource);
    const auto block = ReadBlock(file);
    ASSERT_TRUE(block);

    ASSERT_EQ(block->size(), resource->size * 2 + 4);
    const std::size_t length = DeclaredLength(*block);
    ASSERT_EQ(length, resource->size);
    EXPECT_TRUE(
        std::equal(block->begin(), block->begin() + length, file.begin() + resource->offset));
    EXPECT_EQ(std::string(block->begin() + length, block->begin() + length + 4), "FE2X");
    EXPECT_TRUE(
        std::all_of(block->begin() + length + 4, block->end(), [](auto b) { return b == 0; }));

    // A buffer without the room for converted text is refused rather than overrun later.
    Bytes small(block->size() - 1);
    EXPECT_FALSE(versionapi::ReadVersionInfo(source, small.size(), small.data()));
}

struct QueryCase {
    const char* name;
    const char* path;
    bool found;
    const char* text;  // nullptr for a binary value
    std::uint32_t length;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class ValueQuery : public testing::TestWithParam<QueryCase> {};

TEST_P(ValueQuery, FindsByPathRules) {
    const QueryCase& c = GetParam();
    auto block = ReadBlock(ReadFixture("english.exe"));
    ASSERT_TRUE(block);
    void* value = nullptr;
    std::uint32_t length = 0;
    ASSERT_EQ(versionapi::QueryValue(block->data(), c.path, &value, &length), c.found);
    if (!c.found) return;
    EXPECT_EQ(length, c.length);
    if (c.text != nullptr) {
        EXPECT_STREQ(static_cast<const char*>(value), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EnglishFixture, ValueQuery,
    testing::Values(
        QueryCase{"Root", "\\", true, nullptr, 52}, QueryCase{"EmptyPath", "", true, nullptr, 52},
        QueryCase{"Translation", "\\VarFileInfo\\Translation", true, nullptr, 4},
        QueryCase{"Text", "\\StringFileInfo\\040904E4\\CompanyName", true, "Example Works", 14},
        // Case does not matter, empty components are skipped.
        QueryCase{"CaseAndEmptyComponents", "\\\\stringfileinfo\\040904e4\\\\COMPANYNAME\\", true,
                  "Example Works", 14},
        // Keys match by exact length; a path cannot go below a value.
        QueryCase{"KeyPrefix", "\\StringFileInfo\\040904E4\\Company", false, nullptr, 0},
        QueryCase{"LongerKey", "\\StringFileInfo\\040904E4\\CompanyNames", false, nullptr, 0},
        QueryCase{"BelowAValue", "\\StringFileInfo\\040904E4\\CompanyName\\x", false, nullptr, 0},
        QueryCase{"MissingBlock", "\\StringFileInfo\\000004E4\\CompanyName", false, nullptr, 0},
        // UTF-8 needs more bytes than UTF-16 here: whole characters are cut so that text and
        // terminator stay within the UTF-16 value's 10 bytes.
        QueryCase{"CutAtCharacter", "\\StringFileInfo\\041104E4\\CompanyName", true,
                  "\u682a\u5f0f\u4f1a", 9},
        QueryCase{"ConvertedWithTerminator", "\\StringFileInfo\\041104E4\\ProductName", true,
                  "\u20ac", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueQuery, BinaryInPlaceTextInSecondHalfAtTheSameOffset) {
    auto block = ReadBlock(ReadFixture("english.exe"));
    ASSERT_TRUE(block);
    const Bytes original = *block;
    const std::size_t length = DeclaredLength(*block);
    void* value = nullptr;
    std::uint32_t size = 0;

    ASSERT_TRUE(versionapi::QueryValue(block->data(), "\\VarFileInfo\\Translation", &value, &size));
    const std::size_t translationAt = static_cast<std::uint8_t*>(value) - block->data();
    EXPECT_LT(translationAt, length);
    EXPECT_EQ(Get(*block, translationAt, 4), 0x04E40409u);

    ASSERT_TRUE(versionapi::QueryValue(block->data(), "\\StringFileInfo\\041104E4\\CompanyName",
                                       &value, &size));
    const std::size_t utf16At = Utf16Offset(*block, u"\u682a\u5f0f\u4f1a\u793e");
    const std::size_t convertedAt = static_cast<std::uint8_t*>(value) - block->data();
    EXPECT_EQ(convertedAt, length + 4 + utf16At);
    // Only the value's own room (four characters and a terminator) may change.
    for (std::size_t i = 0; i < block->size(); ++i)
        if ((*block)[i] != original[i]) {
            EXPECT_TRUE(i >= convertedAt && i < convertedAt + 10) << "byte " << i << " changed";
        }
}

// An empty text value that ends where the block ends (emptylast.exe) comes back as an empty text
// from outside the block: no terminator follows it inside.
TEST(ValueQuery, EmptyTextAtTheBlocksEndIsEmpty) {
    auto block = ReadBlock(ReadFixture("emptylast.exe"));
    ASSERT_TRUE(block);
    const Bytes original = *block;
    void* value = nullptr;
    std::uint32_t length = 99;
    ASSERT_TRUE(versionapi::QueryValue(block->data(), "\\StringFileInfo\\040904E4\\ProductName",
                                       &value, &length));
    EXPECT_EQ(length, 0u);
    EXPECT_STREQ(static_cast<const char*>(value), "");
    const auto* at = static_cast<const std::uint8_t*>(value);
    EXPECT_FALSE(at >= block->data() && at < block->data() + block->size());
    EXPECT_EQ(*block, original);
}

}  // namespace
}  // namespace verprobetest
