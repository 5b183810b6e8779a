// MBString: appends of UTF-16 text, legacy bytes and numbers; emptiness of an unused string.
#include "mbstring.h"

#include <gtest/gtest.h>

namespace {

TEST(MBString, AppendsTextBytesAndNumbers) {
  MBString s;
  EXPECT_TRUE(s.isEmpty());
  s.append(u"");
  s.append(std::string());
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.length(), 0u);
  s.append("\n");
  s.append(u"line ");
  s.appendNumber(-42);
  s.append(" caf\xE9 \xE2\x82\xAC");
  EXPECT_FALSE(s.isEmpty());
  EXPECT_EQ(s.text(), u"\nline -42 caf\u00E9 \u20AC");
  EXPECT_EQ(s.length(), s.text().size());
}

}  // namespace
