// The version block as the size query and the read produce it from a file's bytes.
#pragma once

#include <cstdint>

#include "versionapi/bytesource.h"

namespace versionapi {

// Twice the version resource's size plus 4; 0 when there is no usable version resource.
std::uint32_t VersionInfoSize(ByteSource& file);

// Copies the resource into the zero-filled block of `length` bytes and puts "FE2X" right after
// the block's own length. False unless the block's length is at least a node header, lies
// within the resource, and leaves room behind it for converted text (twice the length plus 4).
bool ReadVersionInfo(ByteSource& file, std::uint32_t length, std::uint8_t* block);

}  // namespace versionapi
