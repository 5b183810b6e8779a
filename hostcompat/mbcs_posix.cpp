// Multibyte byte strings on POSIX: UTF-8 decoded directly (for UTF-8 locales and
// for the plain "C"/"POSIX" locale, where most files today are UTF-8), every
// other codeset through the C library's multibyte functions.
#include <langinfo.h>
#include <strings.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include "hostcompat/mbcs.h"
#include "hostcompat/textcodec.h"
#include "mbcs_platform.h"

namespace {

bool g_utf8 = true;

bool IsUtf8Codeset(const char* codeset) {
    if (codeset == nullptr) return true;
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0 ||
           strcasecmp(codeset, "ANSI_X3.4-1968") == 0 || strcasecmp(codeset, "ASCII") == 0 ||
           strcasecmp(codeset, "US-ASCII") == 0;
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
        char32_t cp = 0;
        if (hostcompat::DecodeUtf8(s, static_cast<std::size_t>(len), cp) !=
            static_cast<std::size_t>(len))
            return;
        const char32_t up = static_cast<char32_t>(std::towupper(static_cast<wint_t>(cp)));
        if (up == cp) return;
        std::string encoded;
        hostcompat::AppendUtf8(encoded, up);
        if (encoded.size() == static_cast<std::size_t>(len))
            std::memcpy(s, encoded.data(), encoded.size());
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
        const std::size_t len = hostcompat::Utf8SequenceLength(s, n);
        return len > 0 ? static_cast<int>(len) : 1;  // a stray byte stands for itself
    }
    std::mbstate_t state{};
    std::size_t r = std::mbrtowc(nullptr, s, n, &state);
    if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2) || r == 0) return 1;
    return static_cast<int>(r);
}

