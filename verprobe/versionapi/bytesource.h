// Random access to the bytes of a file (or of memory in tests), with every read bounds-checked.
#pragma once

#include <cstddef>
#include <cstdint>

namespace versionapi {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Reads exactly n bytes at offset; false, with nothing read, when any of them lies outside.
    virtual bool ReadAt(std::uint64_t offset, void* dst, std::size_t n) = 0;

  protected:
    bool InBounds(std::uint64_t offset, std::size_t n) const {
        return offset <= Size() && n <= Size() - offset;
    }
};

}  // namespace versionapi
