// The character cursor: codes, lengths, columns and copying.
#include "mbcharpointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    int code;
    int length;
    int column;
};

std::vector<Step> Walk(const char* text) {
    std::vector<Step> steps;
    MBCharPointer p(text);
    for (;;) {
        steps.push_back({p.Code(), p.CharLength(), p.GetCharCount()});
        if (p.Code() == 0) break;
        p.Advance();
    }
    return steps;
}

TEST(MBCharPointer, WalksCharactersWithCodesAndColumns) {
    struct Case {
        const char* text;
        std::vector<Step> steps;
    } cases[] = {
        {"", {{0, 1, 0}}},
        // a multibyte character is one opaque code
        {"\xC3\xA9" "1", {{4096, 2, 0}, {'1', 1, 1}, {0, 1, 2}}},
        // a byte that begins no valid character stands for itself, as a signed value
        {"\xE9x", {{-23, 1, 0}, {'x', 1, 1}, {0, 1, 2}}},
        // an incomplete sequence at the very end does not hide the bytes before it
        {"a\xC3", {{'a', 1, 0}, {-61, 1, 1}, {0, 1, 2}}},
        {"\xEA\xB0\x80z", {{4096, 3, 0}, {'z', 1, 1}, {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<Step> got = Walk(c.text);
        ASSERT_EQ(got.size(), c.steps.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].code, c.steps[i].code) << c.text << " step " << i;
            EXPECT_EQ(got[i].length, c.steps[i].length) << c.text << " step " << i;
            EXPECT_EQ(got[i].column, c.steps[i].column) << c.text << " step " << i;
        }
    }
}

TEST(MBCharPointer, StaysAtEndAndRestoresFromCopy) {
    MBCharPointer p("ab");
    MBCharPointer saved = p;
    EXPECT_EQ(p.Advance(), 'b');
    EXPECT_EQ(p.Advance(), 0);
    EXPECT_EQ(p.Advance(), 0);
    p = saved;
    EXPECT_EQ(p.Code(), 'a');
    EXPECT_EQ(p.GetCharCount(), 0);
    EXPECT_EQ(p.Advance(), 'b');
}

}  // namespace
