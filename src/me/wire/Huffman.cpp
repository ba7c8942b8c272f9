/*
 * Packs byte blocks into Huffman bit strings and unpacks them again, with two sets of codes. Build
 * makes a tree from counts, which Encode and Decode walk through Root, while lookupEncode and
 * clientDecode work from flat tables that the constructor fills, so they need no Build. All four
 * share one block layout: a 2-byte value count, high byte first, then the code bits, lowest bit of
 * each byte first, 0 for left and 1 for right. makeLookup replaces the lookup table with the codes
 * of the built tree, and from then on lookupEncode writes what Decode reads. dumpTree flattens a
 * tree into the child-before-parent list that clientDecode walks.
 */
#include "me/wire/Huffman.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// Fixed client tree, children before parents, root last.
constexpr ListNode kClientNodes[HuffmanTree::kClientNodeCount] = {
    {-1, -1, 137}, {-1, -1, 239}, {-1, -1, 210}, {1, 2, 0}, {0, 3, 0}, {-1, -1, 50}, {4, 5, 0},
    {-1, -1, 156}, {-1, -1, 169}, {7, 8, 0}, {-1, -1, 170}, {-1, -1, 220}, {-1, -1, 243},
    {11, 12, 0}, {10, 13, 0}, {9, 14, 0}, {6, 15, 0}, {-1, -1, 42}, {-1, -1, 59}, {-1, -1, 244},
    {-1, -1, 247}, {19, 20, 0}, {-1, -1, 119}, {21, 22, 0}, {18, 23, 0}, {17, 24, 0}, {16, 25, 0},
    {-1, -1, 21}, {-1, -1, 49}, {-1, -1, 185}, {-1, -1, 249}, {-1, -1, 223}, {30, 31, 0},
    {29, 32, 0}, {-1, -1, 103}, {33, 34, 0}, {28, 35, 0}, {27, 36, 0}, {26, 37, 0}, {-1, -1, 13},
    {-1, -1, 131}, {-1, -1, 143}, {40, 41, 0}, {-1, -1, 61}, {42, 43, 0}, {-1, -1, 37}, {44, 45, 0},
    {39, 46, 0}, {-1, -1, 151}, {-1, -1, 164}, {48, 49, 0}, {-1, -1, 83}, {50, 51, 0}, {-1, -1, 84},
    {-1, -1, 236}, {-1, -1, 212}, {54, 55, 0}, {-1, -1, 148}, {56, 57, 0}, {53, 58, 0}, {52, 59, 0},
    {-1, -1, 63}, {-1, -1, 158}, {-1, -1, 187}, {62, 63, 0}, {61, 64, 0}, {-1, -1, 48}, {65, 66, 0},
    {60, 67, 0}, {47, 68, 0}, {38, 69, 0}, {-1, -1, 5}, {-1, -1, 68}, {-1, -1, 227}, {-1, -1, 230},
    {73, 74, 0}, {-1, -1, 196}, {75, 76, 0}, {72, 77, 0}, {-1, -1, 204}, {-1, -1, 205}, {79, 80, 0},
    {-1, -1, 67}, {81, 82, 0}, {78, 83, 0}, {-1, -1, 27}, {84, 85, 0}, {71, 86, 0}, {-1, -1, 14},
    {-1, -1, 16}, {88, 89, 0}, {-1, -1, 6}, {90, 91, 0}, {87, 92, 0}, {70, 93, 0}, {-1, -1, 20},
    {-1, -1, 54}, {-1, -1, 110}, {-1, -1, 140}, {97, 98, 0}, {96, 99, 0}, {-1, -1, 155},
    {-1, -1, 157}, {101, 102, 0}, {-1, -1, 62}, {103, 104, 0}, {100, 105, 0}, {95, 106, 0},
    {-1, -1, 221}, {-1, -1, 222}, {108, 109, 0}, {-1, -1, 175}, {110, 111, 0}, {-1, -1, 66},
    {112, 113, 0}, {-1, -1, 82}, {-1, -1, 182}, {-1, -1, 179}, {116, 117, 0}, {115, 118, 0},
    {114, 119, 0}, {-1, -1, 12}, {120, 121, 0}, {107, 122, 0}, {-1, -1, 29}, {-1, -1, 94},
    {-1, -1, 234}, {-1, -1, 245}, {126, 127, 0}, {-1, -1, 149}, {128, 129, 0}, {125, 130, 0},
    {124, 131, 0}, {-1, -1, 38}, {-1, -1, 45}, {133, 134, 0}, {132, 135, 0}, {-1, -1, 85},
    {-1, -1, 105}, {137, 138, 0}, {-1, -1, 107}, {-1, -1, 120}, {-1, -1, 132}, {141, 142, 0},
    {140, 143, 0}, {139, 144, 0}, {-1, -1, 136}, {-1, -1, 165}, {146, 147, 0}, {-1, -1, 69},
    {148, 149, 0}, {-1, -1, 87}, {-1, -1, 207}, {-1, -1, 232}, {152, 153, 0}, {-1, -1, 188},
    {154, 155, 0}, {151, 156, 0}, {150, 157, 0}, {145, 158, 0}, {136, 159, 0}, {123, 160, 0},
    {-1, -1, 9}, {-1, -1, 81}, {-1, -1, 198}, {-1, -1, 133}, {164, 165, 0}, {163, 166, 0},
    {-1, -1, 65}, {-1, -1, 57}, {168, 169, 0}, {167, 170, 0}, {162, 171, 0}, {-1, -1, 79},
    {-1, -1, 208}, {-1, -1, 214}, {174, 175, 0}, {-1, -1, 130}, {176, 177, 0}, {173, 178, 0},
    {-1, -1, 44}, {179, 180, 0}, {-1, -1, 34}, {-1, -1, 171}, {-1, -1, 248}, {-1, -1, 209},
    {184, 185, 0}, {183, 186, 0}, {-1, -1, 200}, {-1, -1, 213}, {-1, -1, 225}, {189, 190, 0},
    {188, 191, 0}, {187, 192, 0}, {182, 193, 0}, {181, 194, 0}, {172, 195, 0}, {-1, -1, 4},
    {-1, -1, 15}, {-1, -1, 58}, {-1, -1, 52}, {199, 200, 0}, {-1, -1, 28}, {201, 202, 0},
    {198, 203, 0}, {197, 204, 0}, {196, 205, 0}, {161, 206, 0}, {94, 207, 0}, {-1, -1, 128},
    {-1, -1, 2}, {-1, -1, 7}, {-1, -1, 18}, {-1, -1, 24}, {212, 213, 0}, {211, 214, 0},
    {210, 215, 0}, {-1, -1, 1}, {-1, -1, 152}, {-1, -1, 231}, {-1, -1, 254}, {219, 220, 0},
    {218, 221, 0}, {-1, -1, 89}, {222, 223, 0}, {-1, -1, 41}, {224, 225, 0}, {-1, -1, 10},
    {226, 227, 0}, {-1, -1, 40}, {-1, -1, 160}, {-1, -1, 174}, {230, 231, 0}, {-1, -1, 91},
    {232, 233, 0}, {229, 234, 0}, {-1, -1, 26}, {235, 236, 0}, {228, 237, 0}, {217, 238, 0},
    {216, 239, 0}, {209, 240, 0}, {208, 241, 0}, {-1, -1, 0}, {-1, -1, 96}, {-1, -1, 109},
    {244, 245, 0}, {-1, -1, 115}, {-1, -1, 167}, {247, 248, 0}, {-1, -1, 70}, {249, 250, 0},
    {246, 251, 0}, {-1, -1, 25}, {252, 253, 0}, {-1, -1, 75}, {-1, -1, 189}, {-1, -1, 117},
    {256, 257, 0}, {255, 258, 0}, {-1, -1, 108}, {-1, -1, 122}, {-1, -1, 124}, {261, 262, 0},
    {260, 263, 0}, {259, 264, 0}, {-1, -1, 145}, {-1, -1, 168}, {266, 267, 0}, {-1, -1, 186},
    {-1, -1, 193}, {269, 270, 0}, {268, 271, 0}, {-1, -1, 240}, {-1, -1, 211}, {273, 274, 0},
    {-1, -1, 134}, {275, 276, 0}, {-1, -1, 71}, {277, 278, 0}, {272, 279, 0}, {265, 280, 0},
    {254, 281, 0}, {-1, -1, 23}, {-1, -1, 77}, {-1, -1, 184}, {-1, -1, 190}, {285, 286, 0},
    {284, 287, 0}, {-1, -1, 197}, {-1, -1, 219}, {-1, -1, 233}, {290, 291, 0}, {289, 292, 0},
    {-1, -1, 102}, {293, 294, 0}, {288, 295, 0}, {283, 296, 0}, {-1, -1, 17}, {-1, -1, 30},
    {-1, -1, 72}, {-1, -1, 123}, {-1, -1, 135}, {301, 302, 0}, {300, 303, 0}, {299, 304, 0},
    {298, 305, 0}, {297, 306, 0}, {282, 307, 0}, {-1, -1, 163}, {-1, -1, 178}, {309, 310, 0},
    {-1, -1, 180}, {-1, -1, 199}, {312, 313, 0}, {311, 314, 0}, {-1, -1, 46}, {315, 316, 0},
    {-1, -1, 251}, {-1, -1, 252}, {318, 319, 0}, {-1, -1, 116}, {320, 321, 0}, {-1, -1, 129},
    {-1, -1, 138}, {323, 324, 0}, {322, 325, 0}, {-1, -1, 154}, {-1, -1, 173}, {327, 328, 0},
    {-1, -1, 192}, {-1, -1, 194}, {330, 331, 0}, {329, 332, 0}, {326, 333, 0}, {317, 334, 0},
    {-1, -1, 11}, {-1, -1, 100}, {-1, -1, 86}, {337, 338, 0}, {-1, -1, 43}, {339, 340, 0},
    {336, 341, 0}, {335, 342, 0}, {-1, -1, 3}, {-1, -1, 112}, {-1, -1, 161}, {345, 346, 0},
    {-1, -1, 76}, {347, 348, 0}, {-1, -1, 113}, {-1, -1, 139}, {350, 351, 0}, {-1, -1, 147},
    {-1, -1, 162}, {353, 354, 0}, {352, 355, 0}, {349, 356, 0}, {-1, -1, 53}, {-1, -1, 104},
    {358, 359, 0}, {-1, -1, 32}, {360, 361, 0}, {357, 362, 0}, {344, 363, 0}, {343, 364, 0},
    {308, 365, 0}, {-1, -1, 19}, {-1, -1, 228}, {-1, -1, 229}, {368, 369, 0}, {-1, -1, 118},
    {370, 371, 0}, {-1, -1, 146}, {-1, -1, 181}, {373, 374, 0}, {372, 375, 0}, {-1, -1, 201},
    {-1, -1, 202}, {377, 378, 0}, {-1, -1, 78}, {379, 380, 0}, {376, 381, 0}, {367, 382, 0},
    {-1, -1, 47}, {-1, -1, 51}, {-1, -1, 88}, {385, 386, 0}, {384, 387, 0}, {-1, -1, 22},
    {388, 389, 0}, {383, 390, 0}, {-1, -1, 127}, {-1, -1, 217}, {-1, -1, 235}, {393, 394, 0},
    {392, 395, 0}, {-1, -1, 93}, {396, 397, 0}, {-1, -1, 97}, {-1, -1, 253}, {-1, -1, 255},
    {400, 401, 0}, {-1, -1, 141}, {402, 403, 0}, {399, 404, 0}, {398, 405, 0}, {-1, -1, 31},
    {-1, -1, 36}, {407, 408, 0}, {406, 409, 0}, {-1, -1, 8}, {410, 411, 0}, {391, 412, 0},
    {-1, -1, 73}, {-1, -1, 177}, {-1, -1, 142}, {415, 416, 0}, {414, 417, 0}, {-1, -1, 101},
    {-1, -1, 106}, {419, 420, 0}, {418, 421, 0}, {-1, -1, 216}, {-1, -1, 226}, {423, 424, 0},
    {-1, -1, 241}, {-1, -1, 246}, {426, 427, 0}, {425, 428, 0}, {-1, -1, 74}, {429, 430, 0},
    {-1, -1, 33}, {431, 432, 0}, {422, 433, 0}, {-1, -1, 35}, {-1, -1, 39}, {435, 436, 0},
    {-1, -1, 111}, {-1, -1, 121}, {438, 439, 0}, {-1, -1, 126}, {-1, -1, 150}, {441, 442, 0},
    {440, 443, 0}, {-1, -1, 159}, {-1, -1, 166}, {445, 446, 0}, {-1, -1, 56}, {447, 448, 0},
    {444, 449, 0}, {437, 450, 0}, {434, 451, 0}, {-1, -1, 80}, {-1, -1, 95}, {453, 454, 0},
    {-1, -1, 144}, {-1, -1, 153}, {456, 457, 0}, {-1, -1, 203}, {-1, -1, 215}, {-1, -1, 224},
    {460, 461, 0}, {459, 462, 0}, {458, 463, 0}, {455, 464, 0}, {-1, -1, 64}, {-1, -1, 92},
    {466, 467, 0}, {-1, -1, 238}, {-1, -1, 242}, {469, 470, 0}, {-1, -1, 114}, {471, 472, 0},
    {-1, -1, 60}, {473, 474, 0}, {468, 475, 0}, {465, 476, 0}, {-1, -1, 90}, {-1, -1, 98},
    {478, 479, 0}, {-1, -1, 99}, {-1, -1, 125}, {-1, -1, 172}, {482, 483, 0}, {481, 484, 0},
    {480, 485, 0}, {-1, -1, 191}, {-1, -1, 195}, {487, 488, 0}, {-1, -1, 55}, {489, 490, 0},
    {-1, -1, 176}, {-1, -1, 183}, {492, 493, 0}, {-1, -1, 206}, {-1, -1, 218}, {495, 496, 0},
    {-1, -1, 237}, {-1, -1, 250}, {498, 499, 0}, {497, 500, 0}, {494, 501, 0}, {491, 502, 0},
    {486, 503, 0}, {477, 504, 0}, {452, 505, 0}, {413, 506, 0}, {366, 507, 0}, {243, 508, 0},
    {242, 509, 0},
};

// Code length and code of every byte value, in pairs.
constexpr std::int32_t kLookup[HuffmanTree::kLookupSize] = {
    2, 1, 5, 14, 5, 6, 6, 27, 6, 28, 6, 8, 6, 56, 6, 22, 6, 55, 7, 12, 7, 94, 7, 43, 7, 100, 7, 16,
    7, 24, 7, 60, 7, 88, 7, 51, 7, 54, 7, 7, 7, 4, 7, 32, 7, 103, 7, 19, 7, 118, 7, 67, 7, 126,
    7, 104, 8, 252, 8, 20, 8, 115, 8, 87, 8, 251, 8, 207, 8, 108, 8, 47, 8, 215, 8, 208, 8, 84,
    8, 175, 8, 62, 8, 158, 8, 64, 8, 235, 8, 172, 8, 212, 8, 139, 8, 39, 8, 240, 8, 96, 9, 256,
    9, 167, 9, 380, 9, 123, 9, 68, 9, 383, 9, 495, 9, 460, 9, 124, 9, 192, 9, 479, 9, 336, 9, 452,
    9, 112, 9, 95, 9, 204, 9, 292, 9, 424, 9, 40, 9, 372, 9, 387, 9, 483, 9, 243, 9, 15, 9, 335,
    9, 35, 9, 315, 9, 83, 9, 455, 9, 44, 9, 31, 9, 76, 9, 164, 9, 304, 9, 176, 9, 52, 9, 363,
    9, 244, 9, 423, 9, 286, 9, 63, 9, 446, 9, 351, 9, 279, 9, 148, 9, 287, 9, 3, 9, 151, 9, 319,
    9, 191, 9, 107, 9, 143, 9, 467, 9, 480, 9, 379, 9, 308, 9, 399, 9, 180, 9, 163, 9, 259, 10, 324,
    10, 111, 10, 59, 10, 187, 10, 735, 10, 131, 10, 587, 10, 803, 10, 583, 10, 960, 10, 436,
    10, 623, 10, 419, 10, 499, 10, 931, 10, 447, 10, 367, 10, 23, 3, 2, 10, 331, 10, 812, 10, 80,
    10, 948, 10, 844, 10, 739, 10, 1011, 10, 116, 10, 0, 10, 843, 10, 699, 10, 836, 10, 919,
    10, 783, 10, 592, 10, 159, 10, 99, 10, 327, 10, 443, 10, 944, 10, 916, 10, 879, 10, 48, 10, 30,
    10, 671, 10, 203, 10, 196, 10, 128, 10, 708, 10, 368, 10, 239, 10, 190, 10, 571, 10, 955,
    10, 11, 10, 560, 10, 628, 10, 751, 10, 643, 10, 611, 10, 640, 10, 384, 10, 236, 10, 959,
    10, 715, 10, 702, 10, 548, 10, 255, 10, 271, 10, 523, 10, 932, 10, 267, 10, 839, 10, 420,
    10, 767, 10, 339, 10, 224, 10, 355, 10, 880, 10, 1012, 10, 291, 10, 851, 10, 127, 10, 459,
    10, 867, 10, 971, 10, 639, 10, 808, 10, 211, 10, 332, 10, 779, 10, 492, 10, 199, 10, 711,
    10, 415, 10, 168, 10, 680, 11, 511, 11, 500, 11, 300, 11, 1772, 11, 1536, 11, 1251, 11, 1456,
    11, 1004, 11, 1324, 11, 927, 11, 79, 11, 535, 11, 1535, 11, 723, 11, 896, 11, 36, 11, 1060,
    11, 1760, 11, 1951, 11, 2028, 11, 1103, 11, 296, 11, 71, 11, 1095, 11, 1320, 11, 542, 11, 1524,
    11, 1747, 11, 404, 11, 1559, 11, 432, 11, 1023, 11, 223, 11, 512, 11, 227, 11, 591, 11, 1247,
    11, 1920, 11, 448, 11, 1428, 11, 1615, 11, 1472, 11, 748, 11, 736, 11, 2047, 11, 75, 11, 1099,
    11, 407, 11, 1566, 11, 1431,
};

// Depth-first search, left branch first, that leaves in `path` the turns from `node` down to the
// leaf of `symbol`. On failure `path` is back to what it was on entry, because each turn that led
// nowhere is popped; on success the turns stay. Should two leaves hold the same symbol, the
// leftmost one wins.
bool findPath(const Node* node, std::uint8_t symbol, std::vector<bool>& path) {
    // Only leaves are compared. Build gives its inner nodes symbol 0, so a test of the symbol
    // alone would end the search for byte value 0 at the root, with an empty code.
    if (HuffmanTree::IsLeaf(node)) return node->Symbol == symbol;
    for (bool right : {false, true}) {
        const Node* child = right ? node->Right.get() : node->Left.get();
        // IsLeaf throws on null, so a missing child has to be skipped before the recursion.
        if (!child) continue;
        path.push_back(right);
        if (findPath(child, symbol, path)) return true;
        path.pop_back();
    }
    return false;
}

// The count travels in two bytes. 65536 values would be written as count 0 and decode to nothing,
// so larger blocks are refused before a byte is written.
void checkValueCount(std::size_t count) {
    if (count > HuffmanTree::kMaxValues)
        throw std::invalid_argument("Huffman block holds at most 65535 values, got " + std::to_string(count));
}

// Collects one block: the header on construction, then one put per code bit, then a single finish.
// finish moves the buffer out, so a writer serves for one block only.
class BitWriter {
public:
    explicit BitWriter(std::size_t count) {
        // Room for the header, one byte per value and the closing byte. This is only an estimate:
        // codes longer than 8 bits on average make the vector grow.
        out_.reserve(count + 3);
        // High byte first, as BitReader::count reads it: 300 values give 1 and 44.
        out_.push_back(static_cast<std::uint8_t>(count >> 8));
        out_.push_back(static_cast<std::uint8_t>(count & 0xFF));
    }
    void put(bool bit) {
        // Bits fill a byte from the lowest up. The turns right, left, right set bits 0 and 2 and
        // give 5.
        if (bit) current_ = static_cast<std::uint8_t>(current_ | (1u << used_));
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    // The byte in progress goes out even when none of its bits is used.
    std::vector<std::uint8_t> finish() {
        // Four values with the 2-bit code right, left fill one byte exactly, 0x55, and the block
        // is 0, 4, 0x55, 0: the last byte holds no code bits. Readers stop by the value count, so
        // neither this byte nor unused high bits are taken for values.
        out_.push_back(current_);
        return std::move(out_);
    }

private:
    std::vector<std::uint8_t> out_;
    std::uint8_t current_ = 0;
    unsigned used_ = 0;
};

// Reads back what BitWriter lays down. It only views the block, so the bytes must outlive the
// reader; the decoders keep it local to the call that was handed the block.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> block) : block_(block) {
        // With this check made once, count can read both header bytes without testing the size
        // again.
        if (block_.size() < 2) throw std::runtime_error("Huffman block is shorter than its 2-byte header");
    }
    std::size_t count() const { return (std::size_t{block_[0]} << 8) | block_[1]; }
    // Hands out the next code bit and throws once the block is used up. Both decoders rely on that
    // throw to stop on a block that is cut short.
    bool next() {
        // Skips the header, then eight bits to a byte: bit 9 is bit 1 of block byte 3.
        std::size_t byte = 2 + bit_ / 8;
        if (byte >= block_.size())
            throw std::runtime_error("Huffman block ends before its " + std::to_string(count()) +
                                     " values are decoded");
        bool bit = (block_[byte] >> (bit_ % 8)) & 1u;
        ++bit_;
        return bit;
    }

private:
    std::span<const std::uint8_t> block_;
    std::size_t bit_ = 0;
};

}  // namespace

// The given path is a prefix: the turns found are added to a copy of it, and the caller's own
// stays as it was. An absent symbol gives nullopt, which differs from an empty path, the result
// when this node is itself the matching leaf.
std::optional<std::vector<bool>> Node::Traverse(std::uint8_t symbol, const std::vector<bool>& path) const {
    std::vector<bool> result = path;
    if (findPath(this, symbol, result)) return result;
    return std::nullopt;
}

// Both fixed tables are copied into the object, since makeLookup overwrites `lookup`. They can be
// checked against each other: byte value 1 has length 5 and code 14, so its bits in order are 0,
// 1, 1, 1, 0, and from the root entry 510 they lead through 242, 241, 240 and 239 to leaf 217,
// which holds 1.
HuffmanTree::HuffmanTree()
    : clientNodes(std::begin(kClientNodes), std::end(kClientNodes)) {
    std::copy(std::begin(kLookup), std::end(kLookup), lookup.begin());
}

// Repeatedly joins the two rarest nodes until one is left. Counts 5, 1, 1 for values 0, 1, 2 first
// join 1 and 2 into a node of 2, which then becomes the left child beside value 0. The codes are
// right for 0, left left for 1 and left right for 2. Encoder and decoder must build from the same
// counts in the same order, or their codes differ.
void HuffmanTree::Build(std::span<const std::int32_t> counts) {
    if (counts.size() > 256)
        throw std::invalid_argument("Huffman counts cover byte values only, got " + std::to_string(counts.size()));
    for (std::size_t k = 0; k < counts.size(); ++k) {
        auto symbol = static_cast<std::uint8_t>(k);
        // A value already in Frequencies keeps the count it has there; the one passed in is not
        // taken.
        bool present = std::any_of(Frequencies.begin(), Frequencies.end(),
                                   [&](const auto& entry) { return entry.first == symbol; });
        // A count of 0 is entered as well, so that value still gets a leaf and can be encoded.
        // Passing all 256 counts therefore covers what makeLookup asks for.
        if (!present) Frequencies.emplace_back(symbol, counts[k]);
    }

    // A new build starts from the counts alone, not from an earlier tree.
    nodes.clear();
    // Root is set again only inside the merge loop. With fewer than two entries it stays null, and
    // Encode, Decode and makeLookup then throw.
    Root = nullptr;
    for (const auto& [symbol, frequency] : Frequencies) {
        Ref<Node> leaf = makeRef<Node>();
        leaf->Symbol = symbol;
        leaf->Frequency = frequency;
        nodes.push_back(std::move(leaf));
    }

    while (nodes.size() > 1) {
        // The sort works on a list of plain pointers, so `nodes` keeps its own order: leaves as in
        // Frequencies, then joined nodes by age. The stable sort settles equal counts by that
        // order, which makes the codes repeatable. An unstable sort could give two builds of the
        // same counts different codes.
        std::vector<Node*> sorted(nodes.begin(), nodes.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Node* x, const Node* y) { return x->Frequency < y->Frequency; });
        Ref<Node> a = sorted[0];
        Ref<Node> b = sorted[1];
        // Added in 64 bits, so that a sum beyond 32 bits is seen before it is narrowed.
        std::int64_t sum = std::int64_t{a->Frequency} + b->Frequency;
        if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
            throw std::overflow_error("Huffman counts add up beyond 32 bits");

        Ref<Node> merged = makeRef<Node>();
        merged->Symbol = 0;
        merged->Frequency = static_cast<std::int32_t>(sum);
        // The rarer node goes left; on a tie, the one that comes earlier in `nodes`. Swapping the
        // sides would turn over a bit in the codes below and make existing blocks unreadable.
        merged->Left = a;
        merged->Right = b;
        std::erase_if(nodes, [&](const Ref<Node>& n) { return n.get() == a.get() || n.get() == b.get(); });
        nodes.push_back(merged);
        // Until the last round this is just the first of several nodes; after it, the single node
        // left is the whole tree.
        Root = nodes.front();
    }
}

// Writes the codes of the built tree. A byte value without a leaf makes the whole call throw, so
// no partial block is returned.
std::vector<std::uint8_t> HuffmanTree::Encode(std::span<const std::uint8_t> bytes) const {
    if (!Root) throw std::runtime_error("Huffman tree is not built");
    checkValueCount(bytes.size());
    std::array<std::optional<std::vector<bool>>, 256> codes;
    std::array<bool, 256> looked{};
    BitWriter writer(bytes.size());
    for (std::uint8_t b : bytes) {
        if (!looked[b]) {
            // The tree search may visit every node, so it runs once per distinct byte value and
            // the result is kept for the rest of this call. Nothing is kept between calls, so a
            // later Build cannot leave old codes behind.
            codes[b] = Root->Traverse(b, {});
            looked[b] = true;
        }
        if (!codes[b]) throw std::runtime_error("byte value " + std::to_string(b) + " is not in the Huffman tree");
        for (bool bit : *codes[b]) writer.put(bit);
    }
    return writer.finish();
}

// Takes each code from `lookup`, where byte value b has its length at 2b and its bits at 2b + 1,
// and does not touch the tree. With the constructor's table the output is meant for clientDecode.
std::vector<std::uint8_t> HuffmanTree::lookupEncode(std::span<const std::uint8_t> bytes) const {
    checkValueCount(bytes.size());
    BitWriter writer(bytes.size());
    for (std::uint8_t b : bytes) {
        std::int32_t length = lookup[2 * std::size_t{b}];
        if (length <= 0) continue;
        // The code is held in one 32-bit word, and shifting it by 32 or more is undefined in C++.
        if (length > 32)
            throw std::runtime_error("Huffman lookup gives byte value " + std::to_string(b) +
                                     " a code longer than 32 bits");
        auto code = static_cast<std::uint32_t>(lookup[2 * std::size_t{b} + 1]);
        // The lowest bit is the first turn from the root. Value 0 has length 2 and code 1, so 1
        // then 0 goes out: right, then left.
        for (std::int32_t j = 0; j < length; ++j) writer.put((code >> j) & 1u);
    }
    return writer.finish();
}

// Walks from Root to a leaf once per value. No separators are needed, because values sit only at
// leaves and so no code is the beginning of another. The tree must be the one the block was
// encoded with; another tree may give wrong values without an error.
std::vector<std::uint8_t> HuffmanTree::Decode(std::span<const std::uint8_t> block) const {
    if (!Root) throw std::runtime_error("Huffman tree is not built");
    BitReader reader(block);
    std::size_t count = reader.count();
    std::vector<std::uint8_t> out;
    out.reserve(count);
    while (out.size() < count) {
        const Node* node = Root.get();
        while (!IsLeaf(node)) {
            node = reader.next() ? node->Right.get() : node->Left.get();
            // IsLeaf calls a node with one child an inner node, so a bit can lead to the empty
            // side. Build never makes such a node.
            if (!node) throw std::runtime_error("Huffman tree has a node with a single child");
        }
        out.push_back(node->Symbol);
    }
    return out;
}

// The same walk as Decode, but over list entries whose links are indexes. It starts at the last
// entry, so the table must keep its root there.
std::vector<std::uint8_t> HuffmanTree::clientDecode(std::span<const std::uint8_t> block) const {
    if (clientNodes.empty()) throw std::runtime_error("Huffman client table is empty");
    BitReader reader(block);
    std::size_t count = reader.count();
    const auto size = static_cast<std::int64_t>(clientNodes.size());
    std::vector<std::uint8_t> out;
    out.reserve(count);
    while (out.size() < count) {
        std::int64_t index = size - 1;
        for (;;) {
            const ListNode& entry = clientNodes[static_cast<std::size_t>(index)];
            // Both links must be -1. An entry with just one link at -1 counts as inner, and a bit
            // that picks the -1 fails the range check below.
            if (entry.left == -1 && entry.right == -1) {
                if (entry.symbol < 0 || entry.symbol > 255)
                    throw std::runtime_error("Huffman client table holds a leaf of value " +
                                             std::to_string(entry.symbol));
                out.push_back(static_cast<std::uint8_t>(entry.symbol));
                break;
            }
            // Every step down uses up a bit, so even a table whose links run in a circle ends,
            // with the reader's throw at the end of the block.
            index = reader.next() ? entry.right : entry.left;
            if (index < 0 || index >= size)
                throw std::runtime_error("Huffman client table points outside itself at entry " +
                                         std::to_string(index));
        }
    }
    return out;
}

// Turns the built tree into the length and code pairs that lookupEncode reads. All 256 byte values
// need a leaf. The returned reference is to the member itself, so its contents change with the
// next call.
const std::array<std::int32_t, HuffmanTree::kLookupSize>& HuffmanTree::makeLookup() {
    if (!Root) throw std::runtime_error("Huffman tree is not built");
    std::array<std::int32_t, kLookupSize> table{};
    for (int s = 0; s < 256; ++s) {
        std::optional<std::vector<bool>> path = Root->Traverse(static_cast<std::uint8_t>(s), {});
        if (!path) throw std::runtime_error("byte value " + std::to_string(s) + " is not in the Huffman tree");
        if (path->size() > 32)
            throw std::runtime_error("the code of byte value " + std::to_string(s) + " is longer than 32 bits");
        std::uint32_t code = 0;
        // The first turn goes to the lowest bit, the order in which lookupEncode shifts it out:
        // left, right, right becomes 6 with length 3. The length has to be stored too, since turns
        // to the left at the end add nothing to the number.
        for (std::size_t i = 0; i < path->size(); ++i)
            if ((*path)[i]) code |= 1u << i;
        table[2 * s] = static_cast<std::int32_t>(path->size());
        // A 32-bit code whose last turn is right becomes negative here; lookupEncode casts it back
        // to unsigned before shifting.
        table[2 * s + 1] = static_cast<std::int32_t>(code);
    }
    // Assigned only once all values have passed, so a throw above leaves the old table whole.
    lookup = table;
    return lookup;
}

// Writes the subtree from slot `index` on, left part, right part, then the node itself, and
// returns the node's slot. For the tree of counts 5, 1, 1 the list is leaf 1, leaf 2, {0, 1, 0},
// leaf 0, {2, 3, 0}, and the result is 4. Start with an empty list and index 0 if clientDecode is
// to use it: in a longer list the slots are overwritten, and the root need not come last.
int HuffmanTree::dumpTree(const Node* node, int index, std::vector<ListNode>& list) {
    if (!node) throw std::invalid_argument("dumpTree needs a node");
    // An index equal to the size is allowed and appends. Each slot written makes the next one
    // valid, so the list never gets a gap.
    if (index < 0 || static_cast<std::size_t>(index) > list.size())
        throw std::invalid_argument("dumpTree index " + std::to_string(index) + " lies beyond the list");
    auto put = [&list](int at, ListNode entry) {
        if (static_cast<std::size_t>(at) == list.size())
            list.push_back(entry);
        else
            list[static_cast<std::size_t>(at)] = entry;
    };
    if (IsLeaf(node)) {
        put(index, ListNode(-1, -1, node->Symbol));
        return index;
    }
    if (!node->Left || !node->Right) throw std::invalid_argument("a Huffman node needs two children or none");
    int left = dumpTree(node->Left.get(), index, list);
    // The left part ends with its own root at `left`, so the right part begins one slot after it.
    int right = dumpTree(node->Right.get(), left + 1, list);
    put(right + 1, ListNode(left, right, 0));
    return right + 1;
}

// Null is refused rather than called a leaf, so callers must test a child before passing it. A
// node with a single child is not a leaf; Decode and dumpTree each report that case themselves.
bool HuffmanTree::IsLeaf(const Node* node) {
    if (!node) throw std::invalid_argument("IsLeaf needs a node");
    return !node->Left && !node->Right;
}

}  // namespace ME
