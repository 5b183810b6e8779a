// Character classes of the command language, on the codes of MBCharPointer.
// Letters and digits are those of the "C" locale; anything outside 0-127 is a word character.
#pragma once

#include "mbcharpointer.h"

inline bool IsAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsDigitCode(int c) { return c >= '0' && c <= '9'; }
inline bool IsWordStart(int c) {
    return c == '$' || c == '@' || c == '#' || c < 0 || c > 127 || IsAsciiLetter(c);
}
inline bool IsWordContinuation(int c) {
    return IsWordStart(c) || IsDigitCode(c) || c == '.' || c == '_';
}
inline bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
inline bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || IsLineEnd(c); }
