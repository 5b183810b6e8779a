// Heap UTF-16 strings: copying, appending and freeing, the same on every platform. Each string
// sits behind a header with its length and room (utf16_heap.h).
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "hostcompat/utf16.h"
#include "utf16_heap.h"

namespace {

std::size_t Length(const KOVAWChar* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// Every string made here sits behind a header with its length and room, so
// that appending to a long string costs the appended text, not the whole string.
struct Header {
  std::size_t length;    // UTF-16 units before the NUL
  std::size_t capacity;  // units that fit before the NUL
};

Header* HeaderOf(KOVAWChar* text) { return reinterpret_cast<Header*>(text) - 1; }

KOVAWChar* TextOf(Header* header) { return reinterpret_cast<KOVAWChar*>(header + 1); }

std::size_t Bytes(std::size_t capacity) {
  return sizeof(Header) + (capacity + 1) * sizeof(KOVAWChar);
}

}  // namespace

namespace hostcompat_heap {

// Room for capacity units and a NUL; the caller fills in the text and its length.
KOVAWChar* Allocate(std::size_t capacity) {
  Header* header = static_cast<Header*>(std::malloc(Bytes(capacity)));
  if (header == nullptr) return nullptr;
  header->length = 0;
  header->capacity = capacity;
  return TextOf(header);
}

void SetLength(KOVAWChar* text, std::size_t length) { HeaderOf(text)->length = length; }

}  // namespace hostcompat_heap

using hostcompat_heap::Allocate;

KOVAWChar* KOVAMBReplicate(const KOVAWChar* text) {
  std::size_t n = Length(text);
  KOVAWChar* copy = Allocate(n);
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, (n + 1) * sizeof(KOVAWChar));
  HeaderOf(copy)->length = n;
  return copy;
}

int KOVAMBAppend(KOVAWChar** address, const KOVAWChar* text) {
  if (*address == nullptr) {
    *address = KOVAMBReplicate(text);
    return *address != nullptr ? 0 : -1;
  }
  Header* header = HeaderOf(*address);
  const std::size_t add = Length(text);
  const std::size_t length = header->length + add;
  if (length > header->capacity) {
    // Doubling keeps a long run of appends linear.
    std::size_t capacity = header->capacity * 2 > length ? header->capacity * 2 : length;
    void* grown = std::realloc(header, Bytes(capacity));
    if (grown == nullptr) return -1;  // *address is still the old, intact string
    header = static_cast<Header*>(grown);
    header->capacity = capacity;
    *address = TextOf(header);
  }
  std::memcpy(*address + header->length, text, (add + 1) * sizeof(KOVAWChar));
  header->length = length;
  return 0;
}

void KOVAMBRelease(KOVAWChar** address) {
  if (*address != nullptr) std::free(HeaderOf(*address));
  *address = nullptr;
}
