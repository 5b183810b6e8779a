// Heap UTF-16 strings: decoding of legacy bytes and the append/release life cycle.
#include "hostcompat/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a string made by the library, returns its text and frees it.
std::u16string Take(KOVAWChar* s) {
  EXPECT_NE(s, nullptr);
  std::u16string text(s);
  KOVAMBRelease(&s);
  return text;
}

struct Decoding {
  const char* bytes;
  std::u16string text;
  const char* why;
};

TEST(Utf16, TranscodesUtf8AndTakesStrayBytesAsWindows1252) {
  const Decoding cases[] = {
      {"", u"", "empty"},
      {"INSERT FILE='a.sps'", u"INSERT FILE='a.sps'", "ASCII"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"caf\u00E9 \u20AC \U0001F600",
       "two-, three- and four-byte UTF-8; the last becomes a surrogate pair"},
      {"caf\xE9 \x80 \x93x\x94 \xFF", u"caf\u00E9 \u20AC \u201Cx\u201D \u00FF",
       "lone high bytes are Windows-1252"},
      {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D",
       "bytes undefined in Windows-1252 keep their value"},
      {"\xC3", u"\u00C3", "sequence cut by the end of the text"},
      {"\xE2\x82" "A", u"\u00E2\u201A" "A", "sequence cut by an ASCII byte"},
      {"\xC0\xAF", u"\u00C0\u00AF", "overlong form"},
      {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC", "encoded surrogate"},
      {"\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC", "beyond U+10FFFF"},
      {"\xC3\xA9\xE9\xC3\xA9", u"\u00E9\u00E9\u00E9", "valid and stray bytes side by side"},
  };
  for (const Decoding& c : cases) {
    EXPECT_EQ(Take(KOVAMBTranscodeGeneric(c.bytes)), c.text) << c.why;
  }
}

TEST(Utf16, ReplicateMakesAnIndependentCopy) {
  KOVAWChar original[] = u"prompt";
  KOVAWChar* copy = KOVAMBReplicate(original);
  original[0] = u'P';
  EXPECT_EQ(Take(copy), u"prompt");
  EXPECT_EQ(Take(KOVAMBReplicate(u"")), u"");
}

TEST(Utf16, AppendExtendsAndMayMoveTheString) {
  KOVAWChar* s = nullptr;
  EXPECT_EQ(KOVAMBAppend(&s, u"\n"), 0);  // a null string starts as a copy
  EXPECT_EQ(Take(s), u"\n");

  // Strings from every maker can be extended, many times over.
  KOVAWChar* made[] = {KOVAMBTranscodeGeneric("caf\xC3\xA9"), KOVAMBReplicate(u"caf\u00E9")};
  for (KOVAWChar* t : made) {
    std::u16string expected = u"caf\u00E9";
    for (int i = 0; i < 500; ++i) {
      const char16_t* piece = i % 2 ? u"line \u00E9\n" : u"";
      EXPECT_EQ(KOVAMBAppend(&t, piece), 0);
      expected += piece;
    }
    EXPECT_EQ(std::u16string(t), expected);
    KOVAMBRelease(&t);
    EXPECT_EQ(t, nullptr);
    KOVAMBRelease(&t);  // releasing a released string is harmless
  }
}

}  // namespace
