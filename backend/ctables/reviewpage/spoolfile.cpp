// One C stream over a scratch file of hostcompat, read and appended in turns; the stream's own
// buffer serves both, so it is positioned each time the direction changes.
#include "spoolfile.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "hostcompat/scratchfile.h"

namespace {

constexpr std::size_t kCopyBufferSize = 1 << 16;

}  // namespace

SpoolFile::SpoolFile() : m_file(hostcompat::OpenScratchFile()) {}

SpoolFile::~SpoolFile() {
    if (m_file != nullptr) std::fclose(m_file);
}

void SpoolFile::Append(const std::string& text) {
    if (!Ok() || text.empty()) return;
    // After reading, a stream must be positioned before it is written again.
    if (m_reading && !hostcompat::SeekFile(m_file, 0, SEEK_END)) m_failed = true;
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
    return hostcompat::SeekFile(m_file, offset, SEEK_SET);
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
