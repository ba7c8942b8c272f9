/*
 * Builds the whole file in memory, headers first and pixels after, and hands it to the stream in a
 * single write.
 */
#include "devtools/BitmapEncoder.h"

#include <vector>

namespace game::dev {

namespace {

// Bytes are split by shifting, so the order does not depend on the machine: 0x4D42 comes out as
// 'B', 'M'.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void BitmapEncoder::WriteBitmap(std::ostream& stream, int width, int height, std::span<const std::uint8_t> imageData) {
    // Four bytes a pixel keep every row a multiple of four, so no padding is needed: 2 x 2 pixels
    // take 16 bytes, and the file 70.
    const std::uint32_t imageSize = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4u;
    std::vector<char> out;
    out.reserve(54 + imageSize);
    put16(out, 0x4D42);
    put32(out, imageSize + 54);
    put16(out, 0);
    put16(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::size_t at = i * 3;
        // A pixel not wholly inside imageData comes out black: with 4 bytes given, pixel 0 ends at
        // index 2 and is read, while pixel 1 would need index 5 and is not.
        const bool have = at + 2 < imageData.size();
        out.push_back(static_cast<char>(have ? imageData[at + 2] : 0));
        out.push_back(static_cast<char>(have ? imageData[at + 1] : 0));
        out.push_back(static_cast<char>(have ? imageData[at] : 0));
        out.push_back(static_cast<char>(0xFF));
    }
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace game::dev
