// Report strings: UTF-8 kept as it is, every other byte read as Windows-1252.
#include <gtest/gtest.h>

#include "textencoding.h"

TEST(ToUtf8, KeepsUtf8AndReadsOtherBytesAsWindows1252) {
    struct Case {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xC3\xBC und \xE2\x82\xAC", "\xC3\xBC und \xE2\x82\xAC"},       // valid UTF-8 unchanged
        {"Ums\xE4tze", "Ums\xC3\xA4tze"},                                  // Latin-1 range
        {"\x80 \x9F \x85", "\xE2\x82\xAC \xC5\xB8 \xE2\x80\xA6"},          // the 0x80-0x9F block
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined: C1 controls
        {"\xC3", "\xC3\x83"},                                              // truncated sequence
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                          // four-byte UTF-8 kept
    };
    for (const Case& c : cases) EXPECT_EQ(ToUtf8(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}
