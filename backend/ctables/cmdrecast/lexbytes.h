// Byte classes of the command language shared by the walks that check and delimit commands
// without building tokens. ASCII bytes are characters of their own; bytes from 0x80 up begin
// characters whose length the host's code page decides.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace lexbytes {

enum : std::uint8_t {
    kSpace = 1,      // blank or tab
    kLineEnd = 2,    // line feed or carriage return
    kWordStart = 4,  // bytes from 0x80 up are word characters too
    kWordCont = 8,
    kDigit = 16,
    kOperatorByte = 32,  // one of the single-character operators
    kHigh = 64,          // begins a character whose length the host decides
    kLiteralStop = 128,  // ends the quick walk through a literal: NUL, line ends, kHigh
};

struct ByteClasses {
    std::uint8_t bits[256];
    constexpr ByteClasses() : bits() {
        for (int c = 'A'; c <= 'Z'; ++c) bits[c] = kWordStart | kWordCont;
        for (int c = 'a'; c <= 'z'; ++c) bits[c] = kWordStart | kWordCont;
        for (int c = '0'; c <= '9'; ++c) bits[c] = kDigit | kWordCont;
        bits[int('$')] = bits[int('@')] = bits[int('#')] = kWordStart | kWordCont;
        bits[int('.')] = kWordCont | kOperatorByte;
        bits[int('_')] = kWordCont | kOperatorByte;
        bits[int(' ')] = bits[int('\t')] = kSpace;
        bits[0] = kLiteralStop;
        bits[int('\n')] = bits[int('\r')] = kLineEnd | kLiteralStop;
        for (const char* op = "<>=~+-*/(),:;?%|&{}[]"; *op != '\0'; ++op)
            bits[static_cast<unsigned char>(*op)] |= kOperatorByte;
        for (int c = 0x80; c < 256; ++c) bits[c] = kWordStart | kWordCont | kHigh | kLiteralStop;
    }
};
constexpr ByteClasses kClasses{};

// What a byte at the start of a token asks for, in the tokenizer's order of scanners.
enum : std::uint8_t {
    kActInvalid = 0,
    kActWord,
    kActQuote,
    kActDigit,
    kActPeriod,  // a number when a digit follows, else an operator
    kActOperator,
    kActBang,
    kActSpace,  // blank or tab
    kActLineEnd,
    kActEnd,  // the NUL byte
};

struct TokenActions {
    std::uint8_t of[256];
    constexpr TokenActions() : of() {
        for (int c = 0; c < 256; ++c) {
            if (kClasses.bits[c] & kWordStart) of[c] = kActWord;
            if (kClasses.bits[c] & kOperatorByte) of[c] = kActOperator;
        }
        for (int c = '0'; c <= '9'; ++c) of[c] = kActDigit;
        of[int('"')] = of[int('\'')] = kActQuote;
        of[int('.')] = kActPeriod;
        of[int('!')] = kActBang;
        of[int(' ')] = of[int('\t')] = kActSpace;
        of[int('\n')] = of[int('\r')] = kActLineEnd;
        of[0] = kActEnd;
    }
};
constexpr TokenActions kActions{};

inline std::uint8_t ClassOf(char c) { return kClasses.bits[static_cast<unsigned char>(c)]; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Operators of two characters.
inline bool IsOperatorPair(char a, char b) {
    switch (a) {
        case '<':
            return b == '=' || b == '>';
        case '>':
            return b == '=';
        case '~':
            return b == '=';
        case '*':
            return b == '*' || b == '>';
        case '&':
            return b == '*' || b == '/';
        default:
            return false;
    }
}

// Past the operator at p: one character, or a pair; "&**" is "&*" followed by one more "*".
inline const char* SkipOperator(const char* p) {
    const char c = *p++;
    if (IsOperatorPair(c, *p)) {
        const char second = *p++;
        if (c == '&' && second == '*' && *p == '*') ++p;
    }
    return p;
}

// After a number's digits: steps p past its exponent, if it has one. False when the exponent has
// no digits, with p at the byte where they should begin.
inline bool SkipExponent(const char*& p, bool& exponent) {
    exponent = *p == 'E' || *p == 'e';
    if (!exponent) return true;
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!IsDigit(*p)) return false;
    while (IsDigit(*p)) ++p;
    return true;
}

// Numbers longer than this, or with an exponent, are converted to learn whether they fit a
// double; shorter plain decimals always do (at least 1e-299, less than 1e300).
constexpr std::ptrdiff_t kPlainNumberLimit = 300;

// Whether the number in [begin, end) is one the tokenizer accepts (it must fit a double).
inline bool NumberFits(const char* begin, const char* end, bool exponent) {
    if (!exponent && end - begin <= kPlainNumberLimit) return true;
    if (exponent && end - begin <= 40) {
        // At most 40 characters and an exponent of at most 250 either way: a nonzero value
        // lies between 1e-290 and 1e290, well inside a double; no conversion needed.
        const char* e = end;
        while (e > begin && IsDigit(e[-1])) --e;
        if (end - e <= 3) {
            int power = 0;
            for (const char* p = e; p < end; ++p) power = power * 10 + (*p - '0');
            if (power <= 250) return true;
        }
    }
    double value = 0.0;
    std::from_chars_result r = std::from_chars(begin, end, value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace lexbytes
