// Variable names: up to 64 bytes, a letter, "@", "#", "$" or a non-ASCII character first,
// and never one of the reserved words.
#include "variablename.h"

#include <cstring>

#include "hostcompat/mbcs.h"

namespace {

bool IsNameByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' ||
           c == '#' || c == '$' || c == '_' || c == '.';
}

}  // namespace

int CheckVariableName(const char* name, std::size_t length) {
    while (length > 0 && name[length - 1] == ' ') --length;
    if (length == 0 || length > 64) return 3;
    std::size_t i = 0;
    while (i < length) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // ASCII bytes are characters of their own in every code page; only others ask the host.
        int n = c == 0 ? 0 : c < 0x80 ? 1 : KOVAMBmblen_A(name + i, length - i);
        if (n < 1) return 4;  // a NUL byte, or a sequence the code page rejects
        if (n == 1 && c < 128 && !IsNameByte(c)) return 4;
        i += static_cast<std::size_t>(n);
    }
    unsigned char first = static_cast<unsigned char>(name[0]);
    if ((first >= '0' && first <= '9') || first == '_' || first == '.') return 6;
    static const char* const reserved[] = {"LT", "GT", "EQ", "LE", "GE", "NE", "NOT",
                                           "TO", "WITH", "AND", "OR", "BY", "ALL"};
    // Every reserved word has two to four letters and begins with one of these.
    const bool mayBeReserved = length >= 2 && length < 5 && first < 0x80 &&
                               std::strchr("LGENTWAOBlgentwaob", first) != nullptr;
    if (mayBeReserved)
        for (const char* word : reserved)
            if (KOVAMBqstricmp_A(name, static_cast<int>(length), word, -1, 0)) return 5;
    return first == '#' ? 1 : first == '$' ? 2 : 0;
}
