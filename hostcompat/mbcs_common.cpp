// Byte-string services built only on the character length and upper-casing of each
// platform's file, so every platform compares and cuts names the same way.
#include <cstring>
#include <string>

#include "hostcompat/mbcs.h"
#include "mbcs_platform.h"

char* KOVAMBstrupr_A(char* s) {
    std::size_t remaining = std::strlen(s) + 1;
    char* p = s;
    while (*p != '\0') {
        int len = KOVAMBmblen_A(p, remaining);
        UpperCaseCharacter(p, len);
        p += len;
        remaining -= static_cast<std::size_t>(len);
    }
    return s;
}

int KOVAMBqstricmp_A(const char* a, int lengthA, const char* b, int lengthB, int /*flags*/) {
    std::size_t la = lengthA < 0 ? std::strlen(a) : static_cast<std::size_t>(lengthA);
    std::size_t lb = lengthB < 0 ? std::strlen(b) : static_cast<std::size_t>(lengthB);
    if (la != lb) return 0;
    std::string ua(a, la), ub(b, lb);
    KOVAMBstrupr_A(&ua[0]);
    KOVAMBstrupr_A(&ub[0]);
    return ua == ub ? 1 : 0;
}

char* KOVAMBStringTruncate_A(char* buffer, std::size_t n) {
    std::size_t remaining = std::strlen(buffer) + 1;
    std::size_t used = 0;
    while (buffer[used] != '\0') {
        std::size_t len = static_cast<std::size_t>(KOVAMBmblen_A(buffer + used, remaining - used));
        if (used + len > n) break;
        used += len;
    }
    buffer[used] = '\0';
    return buffer;
}
