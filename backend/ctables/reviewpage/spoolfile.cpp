// On POSIX tmpfile() makes the file already unlinked; on Windows it would go to the drive's root
// folder, so there it is made in the user's temporary folder and deleted on close.
#include "spoolfile.h"

#include <algorithm>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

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
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) m_failed = true;
    m_size += static_cast<long long>(text.size());
}

bool SpoolFile::CopyTo(std::ostream& out, long long offset, long long length) {
    if (!Ok() || std::fflush(m_file) != 0) return false;
    if (length < 0) length = m_size - offset;
    if (!SeekTo(m_file, offset, SEEK_SET)) return false;
    std::vector<char> buffer(1 << 16);
    while (length > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<long long>(length, buffer.size()));
        const std::size_t got = std::fread(buffer.data(), 1, want, m_file);
        if (got == 0) return false;
        out.write(buffer.data(), static_cast<std::streamsize>(got));
        length -= static_cast<long long>(got);
    }
    // Later appends go to the end again.
    return SeekTo(m_file, 0, SEEK_END) && static_cast<bool>(out);
}

bool SpoolFile::ReadAt(long long offset, std::size_t length, std::string& bytes) {
    if (!Ok() || std::fflush(m_file) != 0 || offset + static_cast<long long>(length) > m_size) return false;
    if (!SeekTo(m_file, offset, SEEK_SET)) return false;
    bytes.resize(length);
    const bool read = length == 0 || std::fread(&bytes[0], 1, length, m_file) == length;
    return SeekTo(m_file, 0, SEEK_END) && read;
}
