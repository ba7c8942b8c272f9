/*
 * Checks that the fixed tables of a HuffmanTree and the trees it builds from byte counts give the
 * same codes and blocks. A new tree already holds the fixed tables, which lookupEncode and
 * clientDecode use, while Encode and Decode walk the tree under Root and need a successful Build
 * first. makeLookup and dumpTree turn a built tree into the table forms, which lets the tests
 * compare both ways. The remaining tests cover the block layout, the order of merges, and the
 * errors for cut blocks, bad counts and damaged tables.
 */
#include "me/wire/Huffman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte counts from which the fixed client tables were built.
const std::vector<std::int32_t> kClientCounts = {
    33563570, 4195362, 4195298, 2097776, 2097627, 2097472, 2097505, 2097641, 2097850, 1048799,
    1048843, 1048884, 1048769, 1048716, 1048749, 1048815, 1048751, 1048870, 1048826, 1048902,
    1048753, 1048709, 1048914, 1048864, 1048834, 1048853, 1048846, 1048746, 524413, 524385, 524436,
    524460, 524451, 524467, 524404, 524467, 524462, 524364, 524388, 524467, 524421, 524419, 524353,
    524445, 524403, 524390, 524437, 524456, 524370, 524357, 262176, 262228, 262206, 262225, 262188,
    262240, 262235, 262201, 262205, 262177, 262238, 262181, 262189, 262184, 262237, 262200, 262190,
    262187, 262185, 262197, 262213, 262216, 262218, 262231, 262233, 262213, 262224, 262216, 262227,
    262201, 262236, 262199, 262190, 262183, 262183, 262195, 262222, 262197, 262228, 262210, 262238,
    262212, 262237, 262229, 262192, 262236, 262212, 262229, 262238, 262238, 262221, 262232, 262217,
    262179, 262225, 262196, 262232, 262196, 262214, 262212, 131094, 131117, 131111, 131112, 131119,
    131106, 131110, 131107, 131113, 131089, 131098, 131117, 131107, 131109, 131107, 131119, 131117,
    131114, 16780980, 131110, 131101, 131090, 131098, 131100, 131108, 131109, 131098, 131073,
    131110, 131112, 131094, 131115, 131116, 131090, 131118, 131107, 131113, 131112, 131092, 131097,
    131117, 131091, 131103, 131118, 131110, 131094, 131088, 131094, 131092, 131117, 131105, 131111,
    131112, 131109, 131091, 131098, 131117, 131106, 131107, 131088, 131088, 131101, 131119, 131110,
    131105, 131095, 131120, 131115, 131109, 131096, 131109, 131113, 131095, 131120, 131108, 131089,
    131107, 131092, 131099, 131106, 131108, 131119, 131110, 131107, 131110, 131119, 131093, 131108,
    131099, 131109, 131102, 131113, 131113, 131118, 131093, 131093, 65560, 65549, 65550, 65551,
    65538, 65554, 65546, 65551, 65550, 65559, 65558, 65557, 65560, 65554, 65544, 65547, 65547,
    65545, 65559, 65551, 65558, 65546, 65556, 65556, 65546, 65552, 65549, 65554, 65548, 65557,
    65545, 65560, 65559, 65537, 65553, 65558, 65559, 65544, 65544, 65548, 65558, 65544, 65550,
    65544, 65560, 65554, 65555, 65557, 65552, 65557,
};

struct Sample {
    std::string label;
    Bytes bytes;
};

// The generator has a fixed seed, but the standard leaves the algorithm of geometric_distribution
// open, so the skewed bytes can differ between standard libraries. The tests may therefore compare
// round trips of these samples, but not pin their encoded bytes.
std::vector<Sample> samples() {
    std::mt19937 rng(12345);
    std::vector<Sample> out;
    out.push_back({"empty", {}});
    out.push_back({"one byte", {137}});
    out.push_back({"one symbol repeated", Bytes(1000, 255)});
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (int i = 255; i >= 0; --i) all.push_back(static_cast<std::uint8_t>(i));
    out.push_back({"all 256 values", all});
    Bytes skewed;
    std::geometric_distribution<int> geo(0.3);
    // The distribution has no upper end, so the cap keeps a rare large value from wrapping round
    // in the cast to a byte.
    for (int i = 0; i < 5000; ++i) skewed.push_back(static_cast<std::uint8_t>(std::min(geo(rng), 255)));
    out.push_back({"skewed", skewed});
    // kMaxValues is the longest input accepted; one value more makes lookupEncode throw, as a
    // later test checks.
    Bytes uniform(HuffmanTree::kMaxValues);
    for (auto& b : uniform) b = static_cast<std::uint8_t>(rng());
    out.push_back({"longest uniform", uniform});
    return out;
}

std::vector<std::int32_t> countsOf(const Bytes& bytes) {
    // There is an entry for every byte value, also for those that don't occur. The zero counts
    // still give leaves, and makeLookup needs all 256 of them.
    std::vector<std::int32_t> counts(256, 0);
    for (std::uint8_t b : bytes) ++counts[b];
    return counts;
}

// The code of a byte value walked through a flattened tree from its root.
int leafReached(const std::vector<ListNode>& nodes, std::int32_t length, std::int32_t code) {
    // The root is the last node of a flattened tree, index 510 of 511 in the fixed one. The list
    // must not be empty.
    std::size_t index = nodes.size() - 1;
    for (std::int32_t i = 0; i < length; ++i) {
        const ListNode& n = nodes[index];
        if (n.left == -1) return -1;  // a leaf before the code ended
        // The lowest bit of the code is the first step from the root, and a 1 goes right. Code 2
        // with length 3 thus goes left, right, left.
        index = static_cast<std::size_t>(((code >> i) & 1) ? n.right : n.left);
    }
    const ListNode& leaf = nodes[index];
    // A code that ends on an inner node also gives -1, so a code that is too short can't pass for
    // a symbol.
    return leaf.left == -1 && leaf.right == -1 ? leaf.symbol : -1;
}

}  // namespace

TEST(Huffman, FixedTablesDescribeOneCompleteCode) {
    HuffmanTree tree;
    // A full binary tree with 256 leaves has 255 inner nodes, 511 nodes in all.
    ASSERT_EQ(tree.clientNodes.size(), 511u);
    const ListNode& root = tree.clientNodes[510];
    EXPECT_EQ(root.left, 242);
    EXPECT_EQ(root.right, 509);
    EXPECT_EQ(tree.clientNodes[0].symbol, 137);
    EXPECT_EQ(tree.clientNodes[1].symbol, 239);
    EXPECT_EQ(tree.clientNodes[2].symbol, 210);
    // The lookup holds two entries for each byte value s, the code length at 2 * s and the code at
    // 2 * s + 1. Value 0 has the 2-bit code 1, and value 128, at 256 and 257, the 3-bit code 2.
    EXPECT_EQ(tree.lookup[0], 2);
    EXPECT_EQ(tree.lookup[1], 1);
    EXPECT_EQ(tree.lookup[256], 3);
    EXPECT_EQ(tree.lookup[257], 2);

    std::map<int, int> lengths;
    for (int s = 0; s < 256; ++s) {
        ++lengths[tree.lookup[2 * s]];
        EXPECT_EQ(leafReached(tree.clientNodes, tree.lookup[2 * s], tree.lookup[2 * s + 1]), s) << s;
    }
    // The counts add up to 256 values. Weighing each code of length n as 2048 / 2^n gives 512 +
    // 256 + 128 + 192 + 304 + 176 + 240 + 190 + 50 = 2048, so the codes fill the tree and leave no
    // bit pattern without a meaning.
    std::map<int, int> expected{{2, 1}, {3, 1}, {5, 2}, {6, 6}, {7, 19}, {8, 22}, {9, 60}, {10, 95}, {11, 50}};
    EXPECT_EQ(lengths, expected);
}

TEST(Huffman, FixedTablesAreTheTreeBuiltFromTheirCounts) {
    HuffmanTree tree;
    // The fixed tables are copied first because makeLookup also replaces the lookup of the tree it
    // is called on.
    const std::vector<ListNode> fixedNodes = tree.clientNodes;
    const auto fixedLookup = tree.lookup;
    tree.Build(kClientCounts);
    ASSERT_TRUE(tree.Root);

    std::vector<ListNode> flat;
    // dumpTree returns the index of the root it wrote, which comes after all its children.
    EXPECT_EQ(HuffmanTree::dumpTree(tree.Root, 0, flat), 510);
    ASSERT_EQ(flat.size(), fixedNodes.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(flat[i].left, fixedNodes[i].left) << i;
        EXPECT_EQ(flat[i].right, fixedNodes[i].right) << i;
        EXPECT_EQ(flat[i].symbol, fixedNodes[i].symbol) << i;
    }
    EXPECT_EQ(tree.makeLookup(), fixedLookup);
}

TEST(Huffman, BlockLayout) {
    HuffmanTree tree;
    struct Case {
        Bytes in, out;
    } cases[] = {
        {{}, {0x00, 0x00, 0x00}},
        {{0}, {0x00, 0x01, 0x01}},
        // Eight bits fill one byte exactly; the empty byte in progress follows.
        {{0, 0, 0, 0}, {0x00, 0x04, 0x55, 0x00}},
        // 2-bit code 1 then 3-bit code 2: bits 1,0 then 0,1,0.
        {{0, 128}, {0x00, 0x02, 0x09}},
    };
    // A block starts with the number of values in two bytes, high byte first; the code bits
    // follow, filling each byte from its lowest bit. For {0, 128} that is 1 | (2 << 2) = 9. The
    // byte in progress is written even when it holds no bits, so an empty input gives three bytes.
    for (const Case& c : cases) {
        EXPECT_EQ(tree.lookupEncode(c.in), c.out);
        EXPECT_EQ(tree.clientDecode(c.out), c.in);
    }
    Bytes big(300, 0);
    Bytes encoded = tree.lookupEncode(big);
    // 300 is 0x012C, so this count shows the order of the two header bytes, which the small cases
    // can't.
    EXPECT_EQ(encoded[0], 0x01);
    EXPECT_EQ(encoded[1], 0x2C);
}

TEST(Huffman, RoundTripsWithFixedAndBuiltTables) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.label);
        HuffmanTree fixed;
        EXPECT_EQ(fixed.clientDecode(fixed.lookupEncode(s.bytes)), s.bytes);

        HuffmanTree built;
        // For the empty sample all 256 counts are zero, and a tree must still come out of them.
        built.Build(countsOf(s.bytes));
        Bytes encoded = built.Encode(s.bytes);
        EXPECT_EQ(built.Decode(encoded), s.bytes);
        // The lookup and flattened forms of a built tree give the same blocks.
        built.makeLookup();
        // dumpTree numbers the nodes from the 0 passed to it, so the list has to be empty for the
        // child indexes to match the places of the nodes.
        built.clientNodes.clear();
        HuffmanTree::dumpTree(built.Root, 0, built.clientNodes);
        EXPECT_EQ(built.lookupEncode(s.bytes), encoded);
        EXPECT_EQ(built.clientDecode(encoded), s.bytes);
    }
}

TEST(Huffman, BuildMergesTheTwoLightestKeepingListOrderOnTies) {
    HuffmanTree tree;
    // Values 1 and 2 merge into a node of 2, which joins value 3 as its right sibling to make 4.
    // That goes left of value 0 with its 5, and the root has 9.
    tree.Build(std::vector<std::int32_t>{5, 1, 1, 2});
    ASSERT_TRUE(tree.Root);
    EXPECT_EQ(tree.nodes.size(), 1u);
    EXPECT_EQ(tree.Root->Frequency, 9);
    using Path = std::vector<bool>;
    // Leaves 1 and 2 merge first; that node ties with leaf 3 and comes later.
    EXPECT_EQ(tree.Root->Traverse(0, {}), Path{true});
    EXPECT_EQ(tree.Root->Traverse(3, {}), (Path{false, false}));
    EXPECT_EQ(tree.Root->Traverse(1, {}), (Path{false, true, false}));
    // The second argument is the path walked so far and stays in front of the result: {true}
    // followed by left, right, right.
    EXPECT_EQ(tree.Root->Traverse(2, {true}), (Path{true, false, true, true}));
    EXPECT_EQ(tree.Root->Traverse(9, {}), std::nullopt);
    EXPECT_TRUE(HuffmanTree::IsLeaf(tree.Root->Right));
    EXPECT_FALSE(HuffmanTree::IsLeaf(tree.Root));

    // Earlier counts stand, and a rebuild does not nest the old tree.
    tree.Build(std::vector<std::int32_t>{1, 1, 1, 1});
    // The second Build names only values that already have counts, so the 5, 1, 1, 2 stay and the
    // root is 9 again, not 4 or 13.
    EXPECT_EQ(tree.Frequencies.size(), 4u);
    EXPECT_EQ(tree.Root->Frequency, 9);
    EXPECT_EQ(tree.Root->Traverse(1, {}), (Path{false, true, false}));
}

TEST(Huffman, TreesWithFewerThanTwoValuesAreNotBuilt) {
    for (std::size_t n : {0u, 1u}) {
        HuffmanTree tree;
        tree.Build(std::vector<std::int32_t>(n, 7));
        // Build itself doesn't throw here; the error comes when the missing tree is used, even to
        // encode no bytes at all.
        EXPECT_FALSE(tree.Root);
        EXPECT_THROW(tree.Encode(Bytes{}), std::runtime_error);
        EXPECT_THROW(tree.Decode(Bytes{0, 0, 0}), std::runtime_error);
        EXPECT_THROW(tree.makeLookup(), std::runtime_error);
    }
}

TEST(Huffman, ZeroValueBlockDecodesEmpty) {
    HuffmanTree tree;
    tree.Build(kClientCounts);
    // A count of zero ends the decoding at the header, whether nothing, an empty byte or stray
    // bytes follow it.
    for (const Bytes& block : {Bytes{0, 0}, Bytes{0, 0, 0}, Bytes{0, 0, 0xFF, 0xFF}}) {
        EXPECT_TRUE(tree.clientDecode(block).empty());
        EXPECT_TRUE(tree.Decode(block).empty());
    }
}

TEST(Huffman, TruncatedBlocksFailClearly) {
    HuffmanTree tree;
    tree.Build(kClientCounts);
    Bytes data;
    // 37 is odd, so the 50 products stay different from each other modulo 256 and the block mixes
    // codes of many values.
    for (int i = 0; i < 50; ++i) data.push_back(static_cast<std::uint8_t>(i * 37));
    Bytes block = tree.lookupEncode(data);
    // Every block shorter than the codes it announces, the header included.
    for (std::size_t keep = 0; keep + 1 < block.size(); ++keep) {
        // At least two bytes are cut off. The last byte of a block can be without code bits, as
        // after four zeros, and a block that lacks only that byte still holds every code.
        Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_THROW(tree.clientDecode(cut), std::runtime_error) << keep;
        EXPECT_THROW(tree.Decode(cut), std::runtime_error) << keep;
    }
    // A header that announces more values than the block holds.
    Bytes inflated = block;
    // The count goes from 0x0032, which is 50, to 0x7F32, which is 32562.
    inflated[0] = 0x7F;
    EXPECT_THROW(tree.clientDecode(inflated), std::runtime_error);
    EXPECT_THROW(tree.Decode(inflated), std::runtime_error);
}

TEST(Huffman, BadInputAndTablesAreRejected) {
    HuffmanTree tree;
    EXPECT_THROW(tree.lookupEncode(Bytes(HuffmanTree::kMaxValues + 1, 0)), std::invalid_argument);
    EXPECT_THROW(tree.Build(std::vector<std::int32_t>(257, 1)), std::invalid_argument);

    HuffmanTree overflow;
    // The first merge would add the two counts to one more than an int32 can hold.
    EXPECT_THROW(overflow.Build(std::vector<std::int32_t>{2147483647, 1}), std::overflow_error);

    // A tree missing byte values cannot encode them nor make a full table.
    HuffmanTree partial;
    partial.Build(std::vector<std::int32_t>{3, 4, 5});
    EXPECT_EQ(partial.Decode(partial.Encode(Bytes{2, 0, 1})), (Bytes{2, 0, 1}));
    EXPECT_THROW(partial.Encode(Bytes{7}), std::runtime_error);
    EXPECT_THROW(partial.makeLookup(), std::runtime_error);

    HuffmanTree corrupt;
    // 600 is past the 511 nodes. The block below has only 1 bits, so its first step goes right
    // from the root and meets this index at once.
    corrupt.clientNodes[510].right = 600;
    EXPECT_THROW(corrupt.clientDecode(Bytes{0x00, 0x01, 0xFF, 0xFF}), std::runtime_error);
    corrupt.clientNodes.clear();
    EXPECT_THROW(corrupt.clientDecode(Bytes{0x00, 0x01, 0x01}), std::runtime_error);
}
