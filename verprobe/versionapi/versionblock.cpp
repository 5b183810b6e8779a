// Walks the nodes of a version block within the bounds the block itself declares.
#include "versionapi/versionblock.h"

#include <algorithm>

#include "versionapi/littleendian.h"

namespace versionapi {
namespace {

// Resolves a key path by descending from the root node, searching one list of children per key.
// ReadNode checks a node against a limit, and FindChild passes the parent's end as that limit, so
// the bounds can only narrow on the way down. The caller must make sure that the block is readable
// for the length given in its first two bytes.
constexpr std::size_t kHeaderSize = 6;  // wLength, wValueLength, wType

std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

struct Node {
    std::size_t end;
    std::size_t keyStart;
    std::size_t keyUnits;  // without the terminator
    ValueRef value;
    std::size_t childrenStart;
};

// The node at `start`, which must lie within [start, limit).
std::optional<Node> ReadNode(const std::uint8_t* block, std::size_t start, std::size_t limit) {
    // The subtraction is unsigned, so a start beyond limit would wrap round and pass this test.
    if (limit - start < kHeaderSize) return std::nullopt;
    const std::size_t length = Le16(block + start);
    if (length < kHeaderSize || length > limit - start) return std::nullopt;
    Node node{};
    node.end = start + length;
    node.keyStart = start + kHeaderSize;
    std::size_t at = node.keyStart;
    while (at + 2 <= node.end && Le16(block + at) != 0) at += 2;
    if (at + 2 > node.end) return std::nullopt;  // key without terminator
    node.keyUnits = (at - node.keyStart) / 2;

    // A value longer than its node is cut to the node, so that nothing outside it is handed out.
    const std::size_t valueStart = std::min(Align4(at + 2), node.end);
    const bool text = Le16(block + start + 4) != 0;
    const std::size_t room = node.end - valueStart;
    const std::size_t declared = Le16(block + start + 2);
    // Text counts UTF-16 units and binary counts bytes: with 10 bytes of room, a declared 8
    // becomes 5 for text but stays 8 for binary.
    const std::size_t units = std::min(declared, text ? room / 2 : room);
    node.value = {valueStart, static_cast<std::uint32_t>(units), text};
    // Rounding up can carry this past the node's end; FindChild's loop then finds no children.
    node.childrenStart = Align4(valueStart + (text ? units * 2 : units));
    return node;
}

bool KeyMatches(const std::uint8_t* block, const Node& node, std::u16string_view name) {
    if (node.keyUnits != name.size()) return false;
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    for (std::size_t i = 0; i < name.size(); ++i)
        if (fold(Le16(block + node.keyStart + 2 * i)) != fold(name[i])) return false;
    return true;
}

std::optional<Node> FindChild(const std::uint8_t* block, const Node& parent,
                              std::u16string_view name) {
    for (std::size_t at = parent.childrenStart; at < parent.end;) {
        const auto child = ReadNode(block, at, parent.end);
        if (!child) return std::nullopt;
        if (KeyMatches(block, *child, name)) return child;
        // ReadNode accepts no length below the header size, so each step moves forward and the
        // loop ends.
        at = Align4(child->end);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ValueRef> FindValue(const std::uint8_t* block, std::u16string_view path) {
    auto node = ReadNode(block, 0, Le16(block));
    while (node) {
        const std::size_t from = path.find_first_not_of(u'\\');
        // With no key left, the current node is the answer. \VarFileInfo\Translation descends
        // twice and returns here on the third pass.
        if (from == std::u16string_view::npos) return node->value;
        path.remove_prefix(from);
        const std::size_t to = std::min(path.find(u'\\'), path.size());
        node = FindChild(block, *node, path.substr(0, to));
        path.remove_prefix(to);
    }
    return std::nullopt;
}

}  // namespace versionapi
