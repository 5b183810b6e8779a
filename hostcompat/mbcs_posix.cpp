// Multibyte byte strings on POSIX: UTF-8 decoded directly (for UTF-8 locales and
// for the plain "C"/"POSIX" locale, where most files today are UTF-8), every
// other codeset through the C library's multibyte functions.
#include "hostcompat/mbcs.h"
#include "mbcs_platform.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <string>
#include <cwchar>
#include <cwctype>
#include <langinfo.h>
#include <strings.h>

namespace {

bool g_utf8 = true;

bool IsUtf8Codeset(const char* codeset) {
    if (codeset == nullptr) return true;
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0 ||
           strcasecmp(codeset, "ANSI_X3.4-1968") == 0 || strcasecmp(codeset, "ASCII") == 0 ||
           strcasecmp(codeset, "US-ASCII") == 0;
}

// Length of a well-formed UTF-8 sequence at s (at most n bytes), or 0 when it is not one.
int Utf8Length(const unsigned char* s, std::size_t n) {
    unsigned char b = s[0];
    if (b < 0x80) return 1;
    int len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0;       // no overlong forms
        if (b == 0xED) hi = 0x9F;       // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;       // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (n < static_cast<std::size_t>(len)) return 0;
    if (s[1] < lo || s[1] > hi) return 0;
    for (int i = 2; i < len; ++i)
        if ((s[i] & 0xC0) != 0x80) return 0;
    return len;
}

unsigned Utf8Decode(const unsigned char* s, int len) {
    if (len == 1) return s[0];
    unsigned cp = s[0] & (0xFF >> (len + 1));
    for (int i = 1; i < len; ++i) cp = (cp << 6) | (s[i] & 0x3F);
    return cp;
}

void Utf8Encode(unsigned cp, int len, unsigned char* out) {
    if (len == 1) {
        out[0] = static_cast<unsigned char>(cp);
        return;
    }
    static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (int i = len - 1; i > 0; --i) {
        out[i] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        cp >>= 6;
    }
    out[0] = static_cast<unsigned char>(lead[len] | cp);
}

int Utf8EncodedLength(unsigned cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}


}  // namespace

// Upper-cases the character of len bytes at s in place when its upper case has the same length.
void UpperCaseCharacter(char* s, int len) {
    unsigned char* u = reinterpret_cast<unsigned char*>(s);
    if (len == 1) {
        if (u[0] >= 'a' && u[0] <= 'z') u[0] = static_cast<unsigned char>(u[0] - 'a' + 'A');
        return;
    }
    if (g_utf8) {
        unsigned cp = Utf8Decode(u, len);
        unsigned up = static_cast<unsigned>(std::towupper(static_cast<wint_t>(cp)));
        if (up != cp && Utf8EncodedLength(up) == len) Utf8Encode(up, len, u);
        return;
    }
    std::mbstate_t state{};
    wchar_t wc;
    if (std::mbrtowc(&wc, s, static_cast<std::size_t>(len), &state) != static_cast<std::size_t>(len)) return;
    wint_t up = std::towupper(static_cast<wint_t>(wc));
    if (up == static_cast<wint_t>(wc)) return;
    char buf[MB_LEN_MAX];
    std::mbstate_t out{};
    if (std::wcrtomb(buf, static_cast<wchar_t>(up), &out) == static_cast<std::size_t>(len))
        std::memcpy(s, buf, static_cast<std::size_t>(len));
}

int EnableLocale() {
    const char* loc = std::setlocale(LC_ALL, "");
    // Numbers are always read and written the "C" way, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    g_utf8 = IsUtf8Codeset(nl_langinfo(CODESET));
    return loc != nullptr;
}

int KOVAMBmblen_A(const char* s, std::size_t n) {
    if (n == 0 || *s == '\0') return 0;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(s);
    if (u[0] < 0x80) return 1;
    if (g_utf8) {
        int len = Utf8Length(u, n);
        return len > 0 ? len : 1;  // a stray byte stands for itself
    }
    std::mbstate_t state{};
    std::size_t r = std::mbrtowc(nullptr, s, n, &state);
    if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2) || r == 0) return 1;
    return static_cast<int>(r);
}

