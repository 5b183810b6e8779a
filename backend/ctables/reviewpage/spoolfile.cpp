// On POSIX tmpfile() makes the file already unlinked; on Windows it would go to the drive's root
// folder, so there it is made in the user's temporary folder and deleted on close.
#include "spoolfile.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr std::size_t kCopyBufferSize = 1 << 16;

std::FILE* OpenSpool() {
#ifdef _WIN32
    // Wide names: the user's temporary folder may hold characters of no ANSI code page.
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"rcs", 0, name) == 0) return nullptr;
    return _wfopen(name, L"w+bTD");
#else
    return std::tmpfile();
#endif
}

bool SeekTo(std::FILE* file, long long offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

}  // namespace

SpoolFile::SpoolFile() : m_file(OpenSpool()) {}

SpoolFile::~SpoolFile() {
    if (m_file != nullptr) std::fclose(m_file);
}

void SpoolFile::Append(const std::string& text) {
    if (!Ok() || text.empty()) return;
    // After reading, a stream must be positioned before it is written again.
    if (m_reading && !SeekTo(m_file, 0, SEEK_END)) m_failed = true;
    m_reading = false;
    if (m_failed) return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) m_failed = true;
    m_size += static_cast<long long>(text.size());
}

bool SpoolFile::ReadFrom(long long offset) {
    if (!Ok()) return false;
    // Reads stay in the stream's position until the next append: a split review reads a piece
    // for every file page, and going back to the end after each read would read the last
    // block again each time.
    if (!m_reading && std::fflush(m_file) != 0) return false;
    m_reading = true;
    return SeekTo(m_file, offset, SEEK_SET);
}

bool SpoolFile::CopyTo(std::ostream& out, long long offset, long long length) {
    if (!ReadFrom(offset)) return false;
    if (length < 0) length = m_size - offset;
    // One buffer for every copy of the thread: a split review copies once for every file page,
    // and a buffer made anew each time would be zeroed, and its pages faulted in, each time.
    thread_local std::unique_ptr<char[]> copyBuffer;
    if (!copyBuffer) copyBuffer.reset(new char[kCopyBufferSize]);
    while (length > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<long long>(length, kCopyBufferSize));
        const std::size_t got = std::fread(copyBuffer.get(), 1, want, m_file);
        if (got == 0) return false;
        out.write(copyBuffer.get(), static_cast<std::streamsize>(got));
        length -= static_cast<long long>(got);
    }
    return static_cast<bool>(out);
}

bool SpoolFile::ReadAt(long long offset, std::size_t length, std::string& bytes) {
    if (offset + static_cast<long long>(length) > m_size || !ReadFrom(offset)) return false;
    bytes.resize(length);
    return length == 0 || std::fread(&bytes[0], 1, length, m_file) == length;
}
