// UTF-16 <-> UTF-8 conversion for the POSIX version layer.
#include "versionapi/utf8text.h"

#include "versionapi/littleendian.h"

namespace versionapi {
namespace {

// Converts text one character at a time between little-endian UTF-16 bytes and UTF-8, putting
// U+FFFD in place of what cannot be decoded instead of failing. The POSIX QueryValue uses both
// directions: it decodes the caller's path for the lookup, then encodes a text value it found into
// the block's second half. Encoding is limited by the caller's buffer, while decoding grows a
// string.
constexpr char32_t kReplacement = 0xFFFD;

// Writes up to four bytes without a bounds check, so out must have room for them. U+00DF becomes
// C3 9F: 0xC0 | 3, then 0x80 | 0x1F.
std::size_t EncodeUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u < 0xE000; }

}  // namespace

std::size_t Utf16ToUtf8(const std::uint8_t* src, std::size_t units, char* dst, std::size_t room) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < units;) {
        char32_t c = Le16(src + 2 * i);
        std::size_t taken = 1;
        if (IsHighSurrogate(c) && i + 1 < units && IsLowSurrogate(Le16(src + 2 * i + 2))) {
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200, or U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (Le16(src + 2 * i + 2) - 0xDC00);
            taken = 2;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        char encoded[4];
        const std::size_t n = EncodeUtf8(c, encoded);
        // A zero character serves as its own terminator, so it may take the last byte; any other
        // must leave one byte free after it.
        const std::size_t terminator = c == 0 ? 0 : 1;
        if (n + terminator > room - written) break;
        for (std::size_t k = 0; k < n; ++k) dst[written++] = encoded[k];
        i += taken;
    }
    if (written < room && (written == 0 || dst[written - 1] != '\0')) dst[written] = '\0';
    return written;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = byte < 0x80 || (byte >= 0xC2 && byte < 0xF5);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                valid = false;
                // Steps over only the bytes accepted so far, so the one that broke the sequence is
                // decoded afresh: E2 41 gives U+FFFD, then A.
                extra = k - 1;
                break;
            }
            c = c << 6 | (next & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, encoded surrogates and values past
        // U+10FFFF; overlong two-byte forms already failed the 0xC2 test.
        if (valid && (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) || (extra == 2 && c < 0x800) ||
                      (extra == 3 && c < 0x10000)))
            valid = false;
        if (!valid) c = kReplacement;
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += extra + 1;
    }
    return out;
}

}  // namespace versionapi
