// Checks the Windows multibyte services in one ANSI code page, given as the argument (the test
// run picks it through Wine's locale): character lengths, upper-casing that must not touch a
// double-byte character's trail byte, comparison, cutting at a character boundary, and the
// conversion of byte text to UTF-16.
// Prints one line per failed case; the exit status is the number of failures.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hostcompat/mbcs.h"
#include "hostcompat/utf16.h"

namespace {

struct Case {
  unsigned codePage;
  const char* input;
  const char* lengths;    // KOVAMBmblen_A of each character in turn, as digits
  const char* upper;      // KOVAMBstrupr_A
  const char* truncated;  // KOVAMBStringTruncate_A(..., 8)
};

const Case kCases[] = {
    // Shift-JIS: 0x83 0x61 is one character whose trail byte is the letter 'a'.
    {932, "ab\x83\x61", "1 1 2", "AB\x83\x61", "ab\x83\x61"},
    {932, "ABCDEFG\x82\xA0XYZ", "1 1 1 1 1 1 1 2 1 1 1", "ABCDEFG\x82\xA0XYZ", "ABCDEFG"},
    {932, "x\x82", "1 1", "X\x82", "x\x82"},  // a lead byte at the end stands alone
    {1252, "\xE9t\xE9", "1 1 1", "\xC9T\xC9", "\xE9t\xE9"},
    {1252, "ABCDEFGHIJ", "1 1 1 1 1 1 1 1 1 1", "ABCDEFGHIJ", "ABCDEFGH"},
    {CP_UTF8, "\xC3\xA9\xE2\x82\xAC", "2 3", "\xC3\x89\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
    {CP_UTF8, "ABCDEFG\xC3\xA9", "1 1 1 1 1 1 1 2", "ABCDEFG\xC3\x89", "ABCDEFG"},
    {CP_UTF8, "\xC3x\xA9", "1 1 1", "\xC3X\xA9", "\xC3x\xA9"},  // stray bytes stand alone
};

struct Transcoding {
  unsigned codePage;
  const char* bytes;
  std::u16string text;
};

const Transcoding kTranscodings[] = {
    {932, "a\x82\xA0", u"a\u3042"},
    {1252, "\xE9\x80", u"\u00E9\u20AC"},
    {CP_UTF8, "\xC3\xA9\xF0\x9F\x98\x80", u"\u00E9\U0001F600"},
};

std::string Lengths(const char* s) {
  std::string out;
  std::size_t remaining = std::strlen(s) + 1;
  while (*s != '\0') {
    int len = KOVAMBmblen_A(s, remaining);
    if (!out.empty()) out += ' ';
    out += std::to_string(len);
    if (len < 1) break;
    s += len;
    remaining -= static_cast<std::size_t>(len);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  EnableLocale();
  const unsigned codePage = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0;
  if (GetACP() != codePage) {
    std::printf("the ANSI code page is %u, not %u\n", GetACP(), codePage);
    return 1;
  }
  int failures = 0;
  auto check = [&](bool ok, const char* what, const char* input) {
    if (!ok) std::printf("code page %u, %s of \"%s\"\n", codePage, what, input), ++failures;
  };
  for (const Case& c : kCases) {
    if (c.codePage != codePage) continue;
    check(Lengths(c.input) == c.lengths, "lengths", c.input);
    std::string upper = c.input;
    KOVAMBstrupr_A(&upper[0]);
    check(upper == c.upper, "upper case", c.input);
    check(KOVAMBqstricmp_A(c.input, -1, c.upper, -1, 0) != 0, "comparison with its upper case", c.input);
    std::string cut = c.input;
    KOVAMBStringTruncate_A(&cut[0], 8);
    check(std::strcmp(cut.c_str(), c.truncated) == 0, "cut to 8 bytes", c.input);
  }
  for (const Transcoding& t : kTranscodings) {
    if (t.codePage != codePage) continue;
    KOVAWChar* text = KOVAMBTranscodeGeneric(t.bytes);
    check(text != nullptr && t.text == text, "conversion to UTF-16", t.bytes);
    KOVAMBRelease(&text);
  }
  check(KOVAMBmblen_A("", 1) < 1, "length at the terminating NUL", "");
  return failures;
}
