// Heap UTF-16 strings from bytes on POSIX. Byte text is read as UTF-8 where it is valid;
// every other byte is taken as its Windows-1252 character, so no byte is lost.
#include <cstddef>
#include <cstring>

#include "hostcompat/textcodec.h"
#include "hostcompat/utf16.h"
#include "utf16_heap.h"

KOVAWChar* KOVAMBTranscodeGeneric(const char* bytes) {
    const std::size_t size = std::strlen(bytes);
    // Never more UTF-16 units than bytes: a four-byte sequence gives a pair.
    KOVAWChar* out = hostcompat_heap::Allocate(size);
    if (out == nullptr) return nullptr;
    std::size_t n = 0;
    for (std::size_t at = 0; at < size;) {
        char32_t cp = 0;
        const std::size_t length = hostcompat::DecodeUtf8(bytes + at, size - at, cp);
        if (length == 0) {
            out[n++] =
                char16_t(hostcompat::Windows1252Character(static_cast<unsigned char>(bytes[at++])));
            continue;
        }
        at += length;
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
