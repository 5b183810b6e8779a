// Multibyte byte strings on Windows: the process's ANSI code page, read once by EnableLocale.
// Double-byte code pages know their lead bytes; a UTF-8 ANSI code page is decoded by trying
// the shortest sequence the system accepts.
#include <windows.h>

#include <clocale>
#include <cstring>

#include "hostcompat/mbcs.h"
#include "mbcs_platform.h"

namespace {

UINT g_codePage = CP_ACP;

bool Decodes(const char* s, int len) {
    return MultiByteToWideChar(g_codePage, MB_ERR_INVALID_CHARS, s, len, nullptr, 0) > 0;
}


}  // namespace

// Upper-cases the character of len bytes at s in place when its upper case has the same
// length in the code page and needs no substitute character there.
void UpperCaseCharacter(char* s, int len) {
    if (len == 1 && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
        return;
    }
    if (len == 1 && static_cast<unsigned char>(s[0]) < 0x80) return;
    wchar_t wide[2];
    int units = MultiByteToWideChar(g_codePage, MB_ERR_INVALID_CHARS, s, len, wide, 2);
    if (units <= 0) return;
    CharUpperBuffW(wide, static_cast<DWORD>(units));
    char upper[8];
    BOOL usedDefault = FALSE;
    BOOL* defaultFlag = g_codePage == CP_UTF8 ? nullptr : &usedDefault;  // UTF-8 takes no flag
    int n = WideCharToMultiByte(g_codePage, 0, wide, units, upper, sizeof upper, nullptr, defaultFlag);
    if (n == len && !usedDefault) std::memcpy(s, upper, static_cast<std::size_t>(len));
}

int EnableLocale() {
    const char* loc = std::setlocale(LC_ALL, "");
    // Numbers are always read and written the "C" way, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    g_codePage = GetACP();
    return loc != nullptr;
}

int KOVAMBmblen_A(const char* s, std::size_t n) {
    if (n == 0 || *s == '\0') return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return 1;
    if (g_codePage == CP_UTF8) {
        for (int len = 2; len <= 4 && static_cast<std::size_t>(len) <= n && s[len - 1] != '\0'; ++len)
            if (Decodes(s, len)) return len;
        return 1;  // a stray byte stands for itself
    }
    if (IsDBCSLeadByteEx(g_codePage, lead) && n >= 2 && s[1] != '\0') return 2;
    return 1;
}

