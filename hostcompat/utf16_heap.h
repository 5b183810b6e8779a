// The heap layout behind every UTF-16 string of hostcompat, shared by the platform files that
// make strings: a header with the length and room sits in front of the text.
#pragma once

#include <cstddef>

#include "hostcompat/utf16.h"

namespace hostcompat_heap {

// Room for capacity units and a NUL; the caller fills in the text and calls SetLength. Null
// when memory runs out.
KOVAWChar* Allocate(std::size_t capacity);

// Records the length of a string made by Allocate, whose text ends in a NUL there.
void SetLength(KOVAWChar* text, std::size_t length);

}  // namespace hostcompat_heap
