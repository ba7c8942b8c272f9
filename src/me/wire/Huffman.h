#pragma once
// Static Huffman coder over byte values, with a code table fixed in advance
// for state messages. Stands beside the message stream as a utility: the
// stream itself travels DEFLATE-compressed.
//
// Block layout (both encoders): bytes 0 and 1 hold the number of values,
// high byte first; then the codes of the values, packed least significant
// bit first (bit i of the stream is bit i mod 8 of byte 2 + i / 8). The
// byte in progress is always appended after the last code, so a stream of
// exactly 8k bits ends with one extra zero byte. A code's first step from
// the root is its least significant bit; 0 goes left, 1 right.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "me/geometry/Ref.h"

namespace ME {

// A node of a tree built from frequency counts; a leaf has no children.
struct Node : RefCounted {
    std::uint8_t Symbol = 0;
    std::int32_t Frequency = 0;
    Ref<Node> Left;
    Ref<Node> Right;

    Node() = default;

    // The path to the leaf of the symbol (false = left, true = right)
    // appended to the given path; none when the symbol is not below this
    // node. The left branch is searched first.
    std::optional<std::vector<bool>> Traverse(std::uint8_t symbol, const std::vector<bool>& path) const;
};

// One entry of a tree flattened into an array: child indices into the same
// array (-1 for none) and the byte value of a leaf (0 in inner nodes).
struct ListNode {
    std::int32_t left = -1;
    std::int32_t right = -1;
    std::int32_t symbol = 0;

    constexpr ListNode() = default;
    constexpr ListNode(std::int32_t left_, std::int32_t right_, std::int32_t symbol_)
        : left(left_), right(right_), symbol(symbol_) {}
};

class HuffmanTree {
public:
    static constexpr std::size_t kClientNodeCount = 511;
    static constexpr std::size_t kLookupSize = 512;
    // The count field of a block is 16 bits wide.
    static constexpr std::size_t kMaxValues = 0xFFFF;

    // Working list while building; holds the root once built.
    std::vector<Ref<Node>> nodes;
    // The built tree; none until Build has merged at least two nodes.
    Ref<Node> Root;
    // Byte value -> count, in insertion order.
    std::vector<std::pair<std::uint8_t, std::int32_t>> Frequencies;
    // The fixed client tree: children before parents, root last.
    std::vector<ListNode> clientNodes;
    // The fixed code table: entry 2s is the code length of byte value s in
    // bits, entry 2s + 1 its code.
    std::array<std::int32_t, kLookupSize> lookup{};

    // Empty working state; clientNodes and lookup hold the fixed tables.
    HuffmanTree();

    // Builds Root from up to 256 counts (index = byte value). A byte value
    // already in Frequencies keeps its earlier count.
    void Build(std::span<const std::int32_t> counts);

    // Encode with Root, or with lookup. At most kMaxValues bytes.
    std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> bytes) const;
    std::vector<std::uint8_t> lookupEncode(std::span<const std::uint8_t> bytes) const;

    // Decode with Root, or with clientNodes. A block announcing 0 values
    // gives an empty result; a block that ends early, or a table that leads
    // nowhere, throws std::runtime_error.
    std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> block) const;
    std::vector<std::uint8_t> clientDecode(std::span<const std::uint8_t> block) const;

    // Replaces lookup by the table of Root and returns it. Every byte value
    // must be in the tree.
    const std::array<std::int32_t, kLookupSize>& makeLookup();

    // Writes node's subtree into list from position index on, children
    // before parents (the list grows as needed); returns the index of the
    // entry written for node.
    static int dumpTree(const Node* node, int index, std::vector<ListNode>& list);

    static bool IsLeaf(const Node* node);
};

}  // namespace ME
