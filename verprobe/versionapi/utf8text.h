// UTF-16 <-> UTF-8, the POSIX layer's ANSI code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace versionapi {

// Converts `units` little-endian UTF-16 units at src into dst, which has `room` bytes. Whole
// characters only, and always leaving space for a terminating zero, which is written when the
// converted text does not already end in one. Unpaired surrogates become U+FFFD. Returns the bytes
// converted, not counting an added terminator.
std::size_t Utf16ToUtf8(const std::uint8_t* src, std::size_t units, char* dst, std::size_t room);

// Decodes UTF-8 text into UTF-16; malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace versionapi
