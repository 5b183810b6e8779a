// Character walk over a command text; lengths come from the host's code page.
#include "mbcharpointer.h"

#include <cstring>

#include "hostcompat/mbcs.h"

MBCharPointer::MBCharPointer(const char* text)
    : m_position(text), m_remaining(std::strlen(text) + 1) {
    ReadCurrent();
}

void MBCharPointer::ReadOther() {
    int n = KOVAMBmblen_A(m_position, m_remaining);
    if (n < 1) {
        m_code = 0;
        m_charLen = 1;
        m_remaining = 1;
        return;
    }
    m_charLen = n;
    m_code = n == 1 ? static_cast<int>(static_cast<signed char>(*m_position)) : kMultibyteCode;
}

std::string UpperCaseBytes(const char* begin, std::size_t length) {
    std::string upper(begin, length);
    bool ascii = true;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    }
    if (!ascii) KOVAMBstrupr_A(&upper[0]);
    // An embedded NUL ends the host's walk; what follows it stays as written.
    return upper;
}
