// Heap UTF-16 strings from bytes on Windows: the bytes are text in the process's ANSI code page,
// converted by the system.
#include <windows.h>

#include <cstring>

#include "hostcompat/utf16.h"
#include "utf16_heap.h"

KOVAWChar* KOVAMBTranscodeGeneric(const char* bytes) {
  // Never more UTF-16 units than bytes in any ANSI code page.
  const std::size_t size = std::strlen(bytes);
  KOVAWChar* out = hostcompat_heap::Allocate(size);
  if (out == nullptr) return nullptr;
  int n = 0;
  if (size > 0)
    n = MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(size), reinterpret_cast<wchar_t*>(out),
                            static_cast<int>(size));
  out[n] = 0;
  hostcompat_heap::SetLength(out, static_cast<std::size_t>(n));
  return out;
}
