// Locates the version resource of a PE32 or PE32+ file by reading only its headers and the
// resource directory.
#pragma once

#include <cstdint>
#include <optional>

#include "versionapi/bytesource.h"

namespace versionapi {

struct ResourceLocation {
    std::uint64_t offset;  // in the file
    std::uint32_t size;    // small enough that 2 * size + 4 fits in 32 bits
};

// The data of resource type 16, name 1, in the language neutral, else English (United States),
// else the first listed. Nothing when the file is not PE, lacks the resource or is malformed.
std::optional<ResourceLocation> FindVersionResource(ByteSource& file);

}  // namespace versionapi
