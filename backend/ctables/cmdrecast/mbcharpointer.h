// A copyable cursor that walks a byte string one character at a time in the
// user's code page. Scanners copy it to remember a position and assign it back.
#pragma once

#include <cstddef>
#include <string>

class MBCharPointer {
public:
    // Code of a multibyte character: one opaque value, never a letter or digit.
    static constexpr int kMultibyteCode = 4096;

    explicit MBCharPointer(const char* text);
    // Steps over the current character; returns the new code (0 at the end).
    int Advance() {
        if (m_code == 0) return 0;
        m_position += m_charLen;
        m_remaining -= static_cast<std::size_t>(m_charLen);
        m_charCount += 1;
        ReadCurrent();
        return m_code;
    }
    // Steps over the run of single-byte ASCII characters for which keep(byte) holds,
    // in one go; stops at the first other character. Same result as Advance() in a loop.
    template <class Keep>
    void SkipAsciiWhile(Keep keep) {
        const char* p = m_position;
        for (;;) {
            unsigned char c = static_cast<unsigned char>(*p);
            if (c == 0 || c >= 0x80 || !keep(c)) break;
            ++p;
        }
        std::size_t n = static_cast<std::size_t>(p - m_position);
        if (n == 0) return;
        m_position = p;
        m_remaining -= n;
        m_charCount += static_cast<int>(n);
        ReadCurrent();
    }
    int Code() const { return m_code; }
    const char* Position() const { return m_position; }
    int CharLength() const { return m_charLen; }
    int GetCharCount() const { return m_charCount; }
    void SetCharCount(int count) { m_charCount = count; }

private:
    void ReadCurrent() {
        // Every supported code page keeps ASCII single-byte, and no character starts
        // with an ASCII byte, so only other bytes need the host.
        unsigned char c = static_cast<unsigned char>(*m_position);
        if (c != 0 && c < 0x80) {
            m_charLen = 1;
            m_code = c;
            return;
        }
        ReadOther();
    }
    void ReadOther();

    const char* m_position;
    std::size_t m_remaining;  // bytes to the end, the terminating NUL included
    int m_charLen = 1;
    int m_code = 0;
    int m_charCount = 0;
};

// Upper-cases bytes with the host's multibyte rules; the byte length never changes.
std::string UpperCaseBytes(const char* begin, std::size_t length);
