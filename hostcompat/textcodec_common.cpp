// The platform-neutral text services: UTF-8 sequences, Windows-1252 bytes, columns, and UTF-16
// with its mark.
#include "hostcompat/textcodec.h"

namespace hostcompat {

namespace {

// Windows-1252 bytes 0x80 to 0x9F (the others are the Latin-1 character of their number).
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::size_t Utf8SequenceLength(const char* text, std::size_t n) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    if (n == 0) return 0;
    const unsigned char b = s[0];
    if (b < 0x80) return 1;
    std::size_t length;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range: no overlong form, surrogate
    if (b >= 0xC2 && b <= 0xDF) {        // or value above U+10FFFF
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // E0 9F BF would spell U+07FF, which fits two bytes, so after E0 the second byte starts at
        // A0. ED A0 80 would be the surrogate U+D800, so after ED it ends at 9F.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        // F0 8F BF BF would be U+FFFF, which fits three bytes, and F4 90 80 80 would be U+110000,
        // past the last code point.
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test must stay first: it keeps s[1] and the loop below from reading beyond the n
    // bytes.
    if (n < length || s[1] < lo || s[1] > hi) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((s[i] & 0xC0) != 0x80) return 0;
    return length;
}

std::size_t DecodeUtf8(const char* text, std::size_t n, char32_t& cp) {
    const std::size_t length = Utf8SequenceLength(text, n);
    if (length == 0) return 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    // The shift drops the length bits of the lead byte: the mask is 1F, 0F or 07 for two, three or
    // four bytes. E2 82 AC starts as 2, becomes 82 and ends as 20AC.
    cp = length == 1 ? s[0] : s[0] & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (s[i] & 0x3F);
    return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t Windows1252Character(unsigned char byte) {
    // Byte 80 takes entry 0, U+20AC, while E9 lies outside the table and stays U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t(byte);
}

std::string LegacyTextToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        // UTF-8 is tried first at each position, so C3 A9 stays one character though both bytes
        // also exist in Windows-1252. A lone 93 becomes U+201C, written as E2 80 9C.
        const std::size_t length = Utf8SequenceLength(bytes.data() + i, bytes.size() - i);
        if (length > 0) {
            out.append(bytes, i, length);
            i += length;
        } else {
            AppendUtf8(out, Windows1252Character(static_cast<unsigned char>(bytes[i++])));
        }
    }
    return out;
}

int TextColumn(const char* begin, const char* end) {
    int column = 0;
    // The count starts at 0, so begin == end gives 0. A sequence cut off by end counts one for
    // each of its bytes, since the decoder sees only what lies before end.
    for (const char* p = begin; p < end; ++column) {
        const std::size_t length = Utf8SequenceLength(p, static_cast<std::size_t>(end - p));
        p += length > 0 ? length : 1;
    }
    return column;
}

Utf16Form Utf16FormOf(const char* bytes, std::size_t size) {
    if (size < 2) return Utf16Form::kNone;
    const unsigned char a = static_cast<unsigned char>(bytes[0]),
                        b = static_cast<unsigned char>(bytes[1]);
    if (a == 0xFF && b == 0xFE) return Utf16Form::kLittleEndian;
    if (a == 0xFE && b == 0xFF) return Utf16Form::kBigEndian;
    return Utf16Form::kNone;
}

namespace {

void AppendUnit(std::string& out, char32_t unit, Utf16Form form) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    if (form == Utf16Form::kLittleEndian) {
        out.push_back(low);
        out.push_back(high);
    } else {
        out.push_back(high);
        out.push_back(low);
    }
}

}  // namespace

bool Utf16ToUtf8(const std::string& bytes, Utf16Form form, std::string& utf8) {
    utf8.clear();
    // The even size is what lets unit() read bytes[i + 1] without a check of its own.
    if (form == Utf16Form::kNone || bytes.size() % 2 != 0) return false;
    utf8.reserve(bytes.size());
    const bool little = form == Utf16Form::kLittleEndian;
    auto unit = [&](std::size_t i) {
        const unsigned char a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(little ? (b << 8) | a : (a << 8) | b);
    };
    for (std::size_t i = 2; i < bytes.size(); i += 2) {  // after the mark
        char32_t cp = unit(i);
        // A low surrogate is valid only as the second half of a pair, and the pair branch below
        // steps over that half, so one met here has no partner.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // i + 3 is the last byte of the second unit; a text that ends after a high surrogate
            // fails here. On failure utf8 keeps what was converted so far.
            if (i + 3 >= bytes.size()) return false;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D DE00 gives 10000 + F400 + 200 = U+1F600
            // (hexadecimal).
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(utf8, cp);
    }
    return true;
}

std::string Utf8ToUtf16(const std::string& utf8, Utf16Form form) {
    std::string out;
    // Enough for the whole result: one to three UTF-8 bytes make one unit of two bytes, four make
    // two units, and the mark takes the last 2.
    out.reserve(2 * utf8.size() + 2);
    AppendUnit(out, 0xFEFF, form);
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = DecodeUtf8(utf8.data() + i, utf8.size() - i, cp);
        i += length > 0 ? length : 1;  // a stray byte (never in text read from UTF-16) as Latin-1
        if (cp >= 0x10000) {
            // The reverse of the pairing in Utf16ToUtf8: U+1F600 less 10000 is F600, whose upper
            // ten bits 3D give D83D and lower ten 200 give DE00. The high half goes first in both
            // byte orders; form only swaps the bytes inside a unit.
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10), form);
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), form);
        } else {
            AppendUnit(out, cp, form);
        }
    }
    return out;
}

}  // namespace hostcompat
