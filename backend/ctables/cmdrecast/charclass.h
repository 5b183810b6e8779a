// Character classes of the command language, on the codes of MBCharPointer.
// Letters and digits are those of the "C" locale; anything outside 0-127 is a word character.
#pragma once

#include <cstdint>

#include "mbcharpointer.h"

namespace charclass {
enum : std::uint8_t { kWordStart = 1, kWordCont = 2, kDigit = 4, kSpace = 8, kLineEnd = 16 };

struct Table {
    std::uint8_t bits[128];
    constexpr Table() : bits() {
        for (int c = 'A'; c <= 'Z'; ++c) bits[c] = kWordStart | kWordCont;
        for (int c = 'a'; c <= 'z'; ++c) bits[c] = kWordStart | kWordCont;
        for (int c = '0'; c <= '9'; ++c) bits[c] = kDigit | kWordCont;
        bits[int('$')] = bits[int('@')] = bits[int('#')] = kWordStart | kWordCont;
        bits[int('.')] = bits[int('_')] = kWordCont;
        bits[int(' ')] = bits[int('\t')] = kSpace;
        bits[int('\n')] = bits[int('\r')] = kSpace | kLineEnd;
    }
};
inline constexpr Table kTable{};

// Codes outside 0-127 (bytes from 0x80 up, multibyte characters) are word characters.
inline std::uint8_t Of(int c) {
    return static_cast<unsigned>(c) < 128 ? kTable.bits[c] : static_cast<std::uint8_t>(kWordStart | kWordCont);
}
}  // namespace charclass

inline bool IsDigitCode(int c) { return c >= '0' && c <= '9'; }
inline bool IsWordStart(int c) { return charclass::Of(c) & charclass::kWordStart; }
inline bool IsWordContinuation(int c) { return charclass::Of(c) & charclass::kWordCont; }
inline bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
inline bool IsWhiteSpace(int c) { return static_cast<unsigned>(c) < 128 && (charclass::kTable.bits[c] & charclass::kSpace); }
