// Buffered writes onto a C file or a string; large writes go straight through.
#include "filewritebuffer.h"

#include <cstring>

FileWriteBuffer::FileWriteBuffer(std::FILE* file) : m_file(file), m_buffer(new char[kBufferSize]) {
    // Small writes (a period, a line end) land in the put area without a call into the buffer.
    setp(m_buffer.get(), m_buffer.get() + kBufferSize);
}

FileWriteBuffer::FileWriteBuffer(std::string* text) : m_text(text), m_buffer(new char[kBufferSize]) {
    setp(m_buffer.get(), m_buffer.get() + kBufferSize);
}

// A filter has drained itself by now: what is left here is written as it is.
FileWriteBuffer::~FileWriteBuffer() { Drain(); }

void FileWriteBuffer::Write(const char* s, std::size_t n) {
    if (m_failed) return;
    if (m_text != nullptr)
        m_text->append(s, n);
    else if (std::fwrite(s, 1, n, m_file) != n)
        m_failed = true;
}

void FileWriteBuffer::Drain() {
    if (pptr() != pbase()) Pass(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_buffer.get(), m_buffer.get() + kBufferSize);
}

FileWriteBuffer::int_type FileWriteBuffer::overflow(int_type ch) {
    Drain();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize FileWriteBuffer::xsputn(const char* s, std::streamsize count) {
    const std::size_t n = static_cast<std::size_t>(count);
    if (n <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), s, n);
        pbump(static_cast<int>(n));
        return count;
    }
    Drain();
    if (n < kBufferSize) {
        std::memcpy(pptr(), s, n);
        pbump(static_cast<int>(n));
    } else {
        Pass(s, n);
    }
    return count;
}

int FileWriteBuffer::sync() {
    Drain();
    if (!m_failed && m_file != nullptr && std::fflush(m_file) != 0) m_failed = true;
    return m_failed ? -1 : 0;
}

bool FileWriteBuffer::Finish() {
    sync();
    return !m_failed;
}
