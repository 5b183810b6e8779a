// Finds values in a version block: a tree of nodes, each holding its length, value length, type,
// UTF-16 key, value and children, laid out on 4-byte boundaries from the start of the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace versionapi {

struct ValueRef {
    std::size_t offset;    // of the value, from the start of the block
    std::uint32_t length;  // UTF-16 units when text, bytes otherwise
    bool text;
};

// Follows a path of "\"-separated keys (compared without regard to ASCII case and by exact
// length, empty components skipped) from the root node, whose own value is the empty path. Only
// the root's wLength bytes of the block are read; a node that does not fit its parent ends the
// search, so a malformed block gives nothing rather than a read past it.
std::optional<ValueRef> FindValue(const std::uint8_t* block, std::u16string_view path);

}  // namespace versionapi
