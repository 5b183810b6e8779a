// The version calls on POSIX: the file is read directly (PE headers and the version resource
// only), and the ANSI code page is UTF-8. Only standard C++ file access is used, so this file
// also builds for Windows, where it is the reference the system's own calls are compared with.
//
// The caller prints the whole block, so the layout of the block is part of the output and mirrors
// what the Windows calls are measured to produce: a size of twice the resource plus 4, the bytes
// "FE2X" right after the block's own length, and converted text placed in the second half at the
// same offset its UTF-16 form has in the first. Here the converted text is also cut to the room
// its UTF-16 form had, so no write can leave the block.
#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "versionapi/bytesource.h"
#include "versionapi/littleendian.h"
#include "versionapi/utf8text.h"
#include "versionapi/versionapi.h"
#include "versionapi/versionblock.h"
#include "versionapi/versioninfo.h"

namespace versionapi {
namespace {

class FileSource : public ByteSource {
  public:
    static std::unique_ptr<FileSource> Open(const char* fileName) {
        if (fileName == nullptr) return nullptr;
        struct stat st;
        if (::stat(fileName, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
        auto source = std::unique_ptr<FileSource>(new FileSource(fileName));
        if (!source->m_file.seekg(0, std::ios::end)) return nullptr;
        const std::streamoff size = source->m_file.tellg();
        if (size < 0) return nullptr;
        source->m_size = static_cast<std::uint64_t>(size);
        return source;
    }

    std::uint64_t Size() const override { return m_size; }

    bool ReadAt(std::uint64_t offset, void* dst, std::size_t n) override {
        if (!InBounds(offset, n)) return false;
        m_file.clear();
        return m_file.seekg(static_cast<std::streamoff>(offset)) &&
               m_file.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
    }

  private:
    explicit FileSource(const char* fileName) : m_file(fileName, std::ios::in | std::ios::binary) {}
    std::ifstream m_file;
    std::uint64_t m_size = 0;
};

}  // namespace

std::uint32_t GetInfoSize(const char* fileName) {
    const auto file = FileSource::Open(fileName);
    return file ? VersionInfoSize(*file) : 0;
}

bool GetInfo(const char* fileName, std::uint32_t length, void* block) {
    const auto file = FileSource::Open(fileName);
    return file && ReadVersionInfo(*file, length, static_cast<std::uint8_t*>(block));
}

bool QueryValue(void* block, const char* subBlock, void** value, std::uint32_t* length) {
    if (block == nullptr || subBlock == nullptr) return false;
    auto* bytes = static_cast<std::uint8_t*>(block);
    const auto found = FindValue(bytes, Utf8ToUtf16(subBlock));
    if (!found) return false;
    std::uint8_t* result = bytes + found->offset;
    std::uint32_t resultLength = found->length;
    if (found->text && found->length == 0) {
        // An empty text may stand at the very end of the block: nothing of the block is handed out.
        static char empty[] = "";
        result = reinterpret_cast<std::uint8_t*>(empty);
    } else if (found->text) {
        auto* converted = reinterpret_cast<char*>(bytes + Le16(bytes) + 4 + found->offset);
        resultLength = static_cast<std::uint32_t>(
            Utf16ToUtf8(result, found->length, converted, std::size_t{found->length} * 2));
        result = reinterpret_cast<std::uint8_t*>(converted);
    }
    if (value != nullptr) *value = result;
    if (length != nullptr) *length = resultLength;
    return true;
}

}  // namespace versionapi
