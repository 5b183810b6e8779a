// Heap UTF-16 strings from bytes on POSIX. Byte text is read as UTF-8 where it is valid;
// every other byte is taken as its Windows-1252 character, so no byte is lost.
#include <cstddef>
#include <cstring>

#include "hostcompat/utf16.h"
#include "utf16_heap.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined keep their own value (the C1 control of the same number).
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Cp1252(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t(byte);
}

// Length of the valid UTF-8 sequence at s and its code point, or 0 when the
// bytes at s do not form one (overlong forms, surrogates and values above
// U+10FFFF are not valid). s is NUL-terminated, so no read passes the end.
int DecodeUtf8(const unsigned char* s, char32_t& cp) {
  unsigned char b = s[0];
  int length;
  char32_t min;
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    length = 2, min = 0x80, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, min = 0x800, cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

KOVAWChar* KOVAMBTranscodeGeneric(const char* bytes) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
  // Never more UTF-16 units than bytes: a four-byte sequence gives a pair.
  KOVAWChar* out = hostcompat_heap::Allocate(std::strlen(bytes));
  if (out == nullptr) return nullptr;
  std::size_t n = 0;
  while (*s != 0) {
    char32_t cp;
    int length = DecodeUtf8(s, cp);
    if (length == 0) {
      out[n++] = Cp1252(*s++);
      continue;
    }
    s += length;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out[n++] = char16_t(0xD800 + (cp >> 10));
      out[n++] = char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out[n++] = char16_t(cp);
    }
  }
  out[n] = 0;
  hostcompat_heap::SetLength(out, n);
  return out;
}
