// Buffered writes onto a C file; large writes go straight through.
#include "filewritebuffer.h"

#include <cstring>

namespace {
// Gathers stream output in a 65536-byte block and passes it to the C file when the block is full,
// on a sync or at destruction. The first failure is kept for good: later data is dropped while the
// stream goes on accepting it, and only sync and Finish report it.
constexpr std::size_t kBufferSize = 1 << 16;
}

FileWriteBuffer::FileWriteBuffer(std::FILE* file) : m_file(file), m_buffer(new char[kBufferSize]) {
    setp(m_buffer.get(), m_buffer.get() + kBufferSize);
}

// A failure here reaches nobody, so call Finish first; the file must still be open at this point.
FileWriteBuffer::~FileWriteBuffer() { Drain(); }

void FileWriteBuffer::Drain() {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    if (n > 0 && !m_failed && std::fwrite(pbase(), 1, n, m_file) != n) m_failed = true;
    // Reset even after a failure, so that the callers below find the whole block free.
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
    // Buffered bytes must reach the file before a direct write, or the output would change order.
    // With 60000 bytes held, 10000 more exceed the 5536 free: they are copied after the drain,
    // while 70000 would go straight to the file.
    Drain();
    if (n < kBufferSize) {
        std::memcpy(pptr(), s, n);
        pbump(static_cast<int>(n));
    } else if (!m_failed && std::fwrite(s, 1, n, m_file) != n) {
        m_failed = true;
    }
    return count;
}

int FileWriteBuffer::sync() {
    Drain();
    if (!m_failed && std::fflush(m_file) != 0) m_failed = true;
    return m_failed ? -1 : 0;
}

bool FileWriteBuffer::Finish() {
    sync();
    return !m_failed;
}
