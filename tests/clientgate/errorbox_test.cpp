// Composition of the error box text from message, text and system error code.
#include "errorbox.h"

#include <gtest/gtest.h>

namespace {

using gateplatform::WString;

// Stands in for the system's message lookup and knows code 2 alone. The empty string it gives for
// other codes makes 12345 come out as "[Win32 error 12345]".
WString systemText(unsigned code) { return code == 2 ? u"The system cannot find the file specified." : u""; }

// An absent part leaves no blank line: error 0 adds no system line, empty text is skipped, and id
// 999, which has no message, puts "only text" straight under the heading.
TEST(ComposeErrorText, PutsEachPartOnALineOfItsOwn) {
  struct Case {
    unsigned messageId;
    const char16_t* text;
    unsigned error;
    const char16_t* expected;
  } cases[] = {
      {114, u"C:\\KOVA\\JRE\\bin\\corevm\\jvm.dll", 2,
       u"KOVA Client error:\nJava VM not found.\nC:\\KOVA\\JRE\\bin\\corevm\\jvm.dll\n"
       u"The system cannot find the file specified."},
      {122, u"", 0, u"KOVA Client error:\nNot enough memory for a Java maximum heap of 256M."},
      {112, u"", 12345, u"KOVA Client error:\nInstallation directory not found.\n[Win32 error 12345]"},
      {117, u"[Line 682]", 0, u"KOVA Client error:\nJNI error:\n[Line 682]"},
      {999, u"only text", 0, u"KOVA Client error:\nonly text"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clientgate::composeErrorText(c.messageId, c.text, c.error, systemText), c.expected) << c.messageId;
}

}  // namespace
