// Locates the version resource of a PE file. Every offset read from the file is checked before
// use: the file may be truncated or hostile, and the answer then is simply "no resource".
#include "versionapi/peresource.h"

#include <array>
#include <cstring>
#include <vector>

#include "versionapi/littleendian.h"

namespace versionapi {
namespace {

constexpr std::uint16_t kVersionType = 16;
constexpr std::uint16_t kVersionName = 1;
constexpr std::uint16_t kLanguageNeutral = 0x0000;
constexpr std::uint16_t kLanguageEnglishUs = 0x0409;

constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kPeOffsetAt = 0x3C;
constexpr std::size_t kFileHeaderSize = 24;  // signature and COFF header
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kSubdirectoryBit = 0x80000000;
constexpr std::uint32_t kLargestResource = (0xFFFFFFFFu - 4) / 2;

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

struct DirectoryEntry {
    std::uint32_t name;  // an ID unless the high bit marks a name string
    std::uint32_t target;
    bool IsSubdirectory() const { return (target & kSubdirectoryBit) != 0; }
    std::uint32_t Offset() const { return target & ~kSubdirectoryBit; }
};

const DirectoryEntry* FindId(const std::vector<DirectoryEntry>& entries, std::uint16_t id) {
    for (const DirectoryEntry& e : entries)
        if (e.name == id) return &e;
    return nullptr;
}

class Image {
  public:
    explicit Image(ByteSource& file) : m_file(file) {}

    // Reads the headers; false when this is not a PE file with a resource directory.
    bool Open();
    std::optional<ResourceLocation> FindVersion();

  private:
    std::optional<std::uint64_t> FileOffset(std::uint64_t rva, std::uint64_t n) const;
    bool ReadRva(std::uint64_t rva, void* dst, std::size_t n);
    std::optional<std::vector<DirectoryEntry>> ReadDirectory(std::uint32_t offset);

    ByteSource& m_file;
    std::vector<Section> m_sections;
    std::uint32_t m_resourceRva = 0;
};

bool Image::Open() {
    std::array<std::uint8_t, kDosHeaderSize> dos;
    if (!m_file.ReadAt(0, dos.data(), dos.size()) || dos[0] != 'M' || dos[1] != 'Z') return false;
    const std::uint64_t peOffset = Le32(&dos[kPeOffsetAt]);

    std::array<std::uint8_t, kFileHeaderSize> pe;
    if (!m_file.ReadAt(peOffset, pe.data(), pe.size()) || std::memcmp(pe.data(), "PE\0\0", 4) != 0)
        return false;
    const std::uint16_t sectionCount = Le16(&pe[6]);
    const std::uint16_t optionalSize = Le16(&pe[20]);

    std::vector<std::uint8_t> optional(optionalSize);
    if (optionalSize < 2 ||
        !m_file.ReadAt(peOffset + kFileHeaderSize, optional.data(), optional.size()))
        return false;
    // The two formats differ only in the width of the fields before the data directories.
    std::size_t directoryCountAt;
    switch (Le16(optional.data())) {
        case kPe32Magic:
            directoryCountAt = 92;
            break;
        case kPe32PlusMagic:
            directoryCountAt = 108;
            break;
        default:
            return false;
    }
    const std::size_t resourceEntryAt = directoryCountAt + 4 + 8 * kResourceDirectoryIndex;
    if (optional.size() < resourceEntryAt + 8 ||
        Le32(&optional[directoryCountAt]) <= kResourceDirectoryIndex)
        return false;
    m_resourceRva = Le32(&optional[resourceEntryAt]);
    if (m_resourceRva == 0) return false;

    std::vector<std::uint8_t> table(std::size_t{sectionCount} * kSectionHeaderSize);
    if (!m_file.ReadAt(peOffset + kFileHeaderSize + optionalSize, table.data(), table.size()))
        return false;
    for (std::size_t at = 0; at < table.size(); at += kSectionHeaderSize)
        m_sections.push_back({Le32(&table[at + 12]), Le32(&table[at + 16]), Le32(&table[at + 20])});
    return true;
}

// Maps n bytes at an address of the loaded image to the file; they must lie within the raw data
// of one section.
std::optional<std::uint64_t> Image::FileOffset(std::uint64_t rva, std::uint64_t n) const {
    for (const Section& s : m_sections) {
        if (rva < s.virtualAddress) continue;
        const std::uint64_t into = rva - s.virtualAddress;
        if (into < s.rawSize && n <= s.rawSize - into) return std::uint64_t{s.rawOffset} + into;
    }
    return std::nullopt;
}

bool Image::ReadRva(std::uint64_t rva, void* dst, std::size_t n) {
    const auto offset = FileOffset(rva, n);
    return offset && m_file.ReadAt(*offset, dst, n);
}

// The entries of the resource directory at an offset from the directory root.
std::optional<std::vector<DirectoryEntry>> Image::ReadDirectory(std::uint32_t offset) {
    const std::uint64_t at = std::uint64_t{m_resourceRva} + offset;
    std::array<std::uint8_t, 16> header;
    if (!ReadRva(at, header.data(), header.size())) return std::nullopt;
    const std::size_t count = std::size_t{Le16(&header[12])} + Le16(&header[14]);
    std::vector<std::uint8_t> raw(count * 8);
    if (!ReadRva(at + 16, raw.data(), raw.size())) return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (std::size_t i = 0; i < raw.size(); i += 8)
        entries.push_back({Le32(&raw[i]), Le32(&raw[i + 4])});
    return entries;
}

// Type and name levels each lead to a subdirectory; the walk goes exactly three levels deep, so
// a directory that points back at itself cannot make it loop.
std::optional<ResourceLocation> Image::FindVersion() {
    std::uint32_t directory = 0;
    for (std::uint16_t id : {kVersionType, kVersionName}) {
        const auto entries = ReadDirectory(directory);
        if (!entries) return std::nullopt;
        const DirectoryEntry* found = FindId(*entries, id);
        if (!found || !found->IsSubdirectory()) return std::nullopt;
        directory = found->Offset();
    }

    const auto languages = ReadDirectory(directory);
    if (!languages || languages->empty()) return std::nullopt;
    const DirectoryEntry* chosen = FindId(*languages, kLanguageNeutral);
    if (!chosen) chosen = FindId(*languages, kLanguageEnglishUs);
    if (!chosen) chosen = &languages->front();
    if (chosen->IsSubdirectory()) return std::nullopt;

    std::array<std::uint8_t, 16> data;
    if (!ReadRva(std::uint64_t{m_resourceRva} + chosen->Offset(), data.data(), data.size()))
        return std::nullopt;
    const std::uint32_t size = Le32(&data[4]);
    const auto offset = FileOffset(Le32(&data[0]), size);
    if (!offset || size > kLargestResource || *offset > m_file.Size() ||
        size > m_file.Size() - *offset)
        return std::nullopt;
    return ResourceLocation{*offset, size};
}

}  // namespace

std::optional<ResourceLocation> FindVersionResource(ByteSource& file) {
    Image image(file);
    if (!image.Open()) return std::nullopt;
    return image.FindVersion();
}

}  // namespace versionapi
