// An anonymous scratch file that holds parts of a page while the rest is still being made;
// removed when closed, or by the system when the process ends.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

class SpoolFile {
public:
    SpoolFile();
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    // False when the file could not be made or written.
    bool Ok() const { return m_file != nullptr && !m_failed; }

    void Append(const std::string& text);
    long long Size() const { return m_size; }

    // Writes bytes [offset, offset + length) of what was appended to out (length -1: to the end).
    bool CopyTo(std::ostream& out, long long offset = 0, long long length = -1);

    // Bytes [offset, offset + length) of what was appended, into bytes.
    bool ReadAt(long long offset, std::size_t length, std::string& bytes);

private:
    // Readies the stream for reading (after appends, too) at offset; false when it cannot.
    bool ReadFrom(long long offset);

    std::FILE* m_file = nullptr;
    long long m_size = 0;
    bool m_failed = false;
    bool m_reading = false;  // the stream was last read, not written
};
