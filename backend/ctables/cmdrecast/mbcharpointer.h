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
    int Advance();
    int Code() const { return m_code; }
    const char* Position() const { return m_position; }
    int CharLength() const { return m_charLen; }
    int GetCharCount() const { return m_charCount; }
    void SetCharCount(int count) { m_charCount = count; }

private:
    void ReadCurrent();

    const char* m_position;
    std::size_t m_remaining;  // bytes to the end, the terminating NUL included
    int m_charLen = 1;
    int m_code = 0;
    int m_charCount = 0;
};

// Upper-cases bytes with the host's multibyte rules; the byte length never changes.
std::string UpperCaseBytes(const char* begin, std::size_t length);
