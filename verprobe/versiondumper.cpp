// One straight pass over a file's version information, printed in the report's fixed order.
#include "versiondumper.h"

#include <cstdint>
#include <memory>

#include "languagenames.h"
#include "messages.h"
#include "versionapi/versionapi.h"

namespace verprobe {
namespace {

constexpr std::size_t kPathBufferSize = 1024;
constexpr std::uint32_t kFixedInfoSize = 52;  // thirteen 32-bit fields
constexpr std::size_t kDumpLineWidth = 72;

std::uint32_t Field(const unsigned char* fixed, int index) {
    const unsigned char* p = fixed + 4 * index;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

int High(std::uint32_t v) { return static_cast<int>(v >> 16); }
int Low(std::uint32_t v) { return static_cast<int>(v & 0xFFFF); }
unsigned long Long(std::uint32_t v) { return v; }

// A root value shorter than the fixed block counts as missing: printing it would read past it.
void PrintFixedInfo(void* block, const char* fileName, std::FILE* out) {
    void* value = nullptr;
    std::uint32_t length = 0;
    if (!versionapi::QueryValue(block, messages::kRootPath, &value, &length) ||
        length < kFixedInfoSize) {
        std::fprintf(out, messages::kNoValue, messages::kRootPath, fileName);
        return;
    }
    const auto* f = static_cast<const unsigned char*>(value);
    const std::uint32_t fileMs = Field(f, 2), fileLs = Field(f, 3);
    const std::uint32_t productMs = Field(f, 4), productLs = Field(f, 5);
    std::fprintf(out, messages::kFixedInfo, Long(Field(f, 0)), Long(Field(f, 1)), High(fileMs),
                 Low(fileMs), High(fileLs), Low(fileLs), High(productMs), Low(productMs),
                 High(productLs), Low(productLs), Long(Field(f, 6)), Long(Field(f, 7)),
                 Long(Field(f, 8)), Long(Field(f, 9)), Long(Field(f, 10)));
}

void PrintStringBlocks(void* block, std::FILE* out) {
    char path[kPathBufferSize];
    for (const char* blockPath : messages::kStringBlocks) {
        std::fprintf(out, messages::kBlockPath, blockPath);
        for (const char* name : messages::kValueNames) {
            std::snprintf(path, sizeof path, "%s%s", blockPath, name);
            void* value = nullptr;
            std::uint32_t length = 0;
            // An empty value may point at the block's very end, where no terminator follows.
            if (versionapi::QueryValue(block, path, &value, &length))
                std::fprintf(out, messages::kStringValue, name,
                             length == 0 ? "" : static_cast<const char*>(value));
        }
    }
}

// Printable ASCII as itself, everything else as '.'; a line feed after every position that is a
// multiple of the line width, position 0 included.
void DumpBlock(const unsigned char* block, std::uint32_t size, std::FILE* out) {
    for (std::uint32_t i = 0; i < size; ++i) {
        std::fputc(block[i] >= 0x20 && block[i] <= 0x7F ? block[i] : '.', out);
        if (i % kDumpLineWidth == 0) std::fputc('\n', out);
    }
}

}  // namespace

void DumpVersionInfo(const char* fileName, std::FILE* out) {
    const char* shownName = fileName != nullptr ? fileName : messages::kMissingName;
    const std::uint32_t size = versionapi::GetInfoSize(fileName);
    // Zero-filled so that the bytes the dump shows beyond the copied resource are reproducible.
    const auto block = std::make_unique<unsigned char[]>(size);
    if (size == 0 || !versionapi::GetInfo(fileName, size, block.get())) {
        std::fprintf(out, messages::kNoVersionInfo, shownName);
        return;
    }
    PrintFixedInfo(block.get(), shownName, out);

    void* value = nullptr;
    std::uint32_t length = 0;
    // A translation shorter than its language and code page counts as missing, as a short fixed
    // block does: reading it would leave the value.
    if (!versionapi::QueryValue(block.get(), messages::kTranslationPath, &value, &length) ||
        length < 4)
        return;
    const auto* translation = static_cast<const unsigned char*>(value);
    const unsigned language = translation[0] | translation[1] << 8;
    const unsigned codePage = translation[2] | translation[3] << 8;
    std::fprintf(out, messages::kTranslation, language & 0xFF, language >> 8, codePage);
    std::fprintf(out, messages::kLanguage, LanguageName(language & 0xFF));
    PrintStringBlocks(block.get(), out);
    DumpBlock(block.get(), size, out);
}

}  // namespace verprobe
