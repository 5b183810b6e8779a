// The output stream's buffer of every writer onto an open C file (or a string): small writes are
// gathered into large ones, a large write goes straight through; errors are remembered, never
// thrown. A filter (blanklinefilter.h) is this buffer with its own way of passing the bytes on.
#pragma once

#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>

class FileWriteBuffer : public std::streambuf {
public:
    explicit FileWriteBuffer(std::FILE* file);   // not owned
    explicit FileWriteBuffer(std::string* text); // appended to instead; not owned
    ~FileWriteBuffer() override;
    FileWriteBuffer(const FileWriteBuffer&) = delete;
    FileWriteBuffer& operator=(const FileWriteBuffer&) = delete;

    // Writes what is buffered and flushes the file; false when any write failed.
    bool Finish();
    bool Failed() const { return m_failed; }

protected:
    static constexpr std::size_t kBufferSize = 1 << 16;

    // Takes the bytes written since the last call, in order; this buffer writes them as they are.
    virtual void Pass(const char* s, std::size_t n) { Write(s, n); }
    // Hands what is buffered to Pass() and empties the buffer.
    void Drain();
    // Writes bytes to the file or the text; after a failure nothing more is written.
    void Write(const char* s, std::size_t n);

    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::FILE* m_file = nullptr;
    std::string* m_text = nullptr;
    // Left uncleared, as every byte of it is written before it is read; a project converts many
    // small files.
    std::unique_ptr<char[]> m_buffer;
    bool m_failed = false;
};
