// An output stream's buffer onto an open file, for output written exactly as it is produced
// (the layout-keeping output); errors are remembered, never thrown.
#pragma once

#include <cstdio>
#include <memory>
#include <streambuf>

class FileWriteBuffer : public std::streambuf {
public:
    explicit FileWriteBuffer(std::FILE* file);  // not owned
    ~FileWriteBuffer() override;
    FileWriteBuffer(const FileWriteBuffer&) = delete;
    FileWriteBuffer& operator=(const FileWriteBuffer&) = delete;

    // Writes what is buffered and flushes; false when any write failed.
    bool Finish();

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void Drain();

    std::FILE* m_file;
    std::unique_ptr<char[]> m_buffer;
    bool m_failed = false;
};
