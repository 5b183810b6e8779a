// Reads the version block. Queries trust the block's own length once the read has accepted it,
// so every check that keeps them inside the allocation is made here.
#include "versionapi/versioninfo.h"

#include <algorithm>
#include <cstring>

#include "versionapi/littleendian.h"
#include "versionapi/peresource.h"

namespace versionapi {
namespace {

constexpr char kMarker[4] = {'F', 'E', '2', 'X'};
constexpr std::uint32_t kSmallestBlock = 6;  // a node header

}  // namespace

std::uint32_t VersionInfoSize(ByteSource& file) {
    const auto resource = FindVersionResource(file);
    return resource ? resource->size * 2 + 4 : 0;
}

bool ReadVersionInfo(ByteSource& file, std::uint32_t length, std::uint8_t* block) {
    const auto resource = FindVersionResource(file);
    if (!resource || block == nullptr) return false;
    const std::uint32_t copied = std::min(length, resource->size);
    if (copied < kSmallestBlock || !file.ReadAt(resource->offset, block, copied)) return false;
    const std::uint32_t declared = Le16(block);
    if (declared < kSmallestBlock || declared > copied || std::uint64_t{declared} * 2 + 4 > length)
        return false;
    std::memcpy(block + declared, kMarker, sizeof kMarker);
    return true;
}

}  // namespace versionapi
