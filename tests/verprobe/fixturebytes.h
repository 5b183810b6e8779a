// Test helpers: committed PE fixtures as bytes, patched copies of them, and reading their version
// block through an in-memory byte source.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "versionapi/bytesource.h"
#include "versionapi/versioninfo.h"

namespace verprobetest {

using Bytes = std::vector<std::uint8_t>;

inline std::string FixturePath(const std::string& name) {
    return std::string(VERPROBE_FIXTURES) + "/" + name;
}

inline Bytes ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MemorySource : public versionapi::ByteSource {
  public:
    explicit MemorySource(const Bytes& bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    bool ReadAt(std::uint64_t offset, void* dst, std::size_t n) override {
        if (!InBounds(offset, n)) return false;
        if (n > 0) std::memcpy(dst, m_bytes.data() + offset, n);
        return true;
    }

  private:
    const Bytes& m_bytes;
};

inline std::uint32_t Get(const Bytes& b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

inline void Put(Bytes& b, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) b.at(at + i) = static_cast<std::uint8_t>(value >> 8 * i);
}

// File offset of the ".rsrc" section; the fixtures' resource directories begin there.
inline std::size_t ResourceSection(const Bytes& pe) {
    const std::size_t header = Get(pe, 0x3C, 4);
    const std::size_t table = header + 24 + Get(pe, header + 20, 2);
    for (std::size_t i = 0; i < Get(pe, header + 6, 2); ++i)
        if (std::memcmp(&pe.at(table + 40 * i), ".rsrc", 6) == 0)
            return Get(pe, table + 40 * i + 20, 4);
    return 0;
}

// The version block as verprobe allocates and reads it, or nothing when the read fails.
inline std::optional<Bytes> ReadBlock(const Bytes& file) {
    MemorySource source(file);
    const std::uint32_t size = versionapi::VersionInfoSize(source);
    Bytes block(size);
    if (size == 0 || !versionapi::ReadVersionInfo(source, size, block.data())) return std::nullopt;
    return block;
}

}  // namespace verprobetest
