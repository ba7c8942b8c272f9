#pragma once
// Writes a picture as an uncompressed 32-bit BMP file: the 54-byte header
// (little-endian, positive height, so rows go bottom-up as given) and each
// source pixel's R, G, B bytes as B, G, R, 255. The frame recorder's files.
#include <cstdint>
#include <ostream>
#include <span>

namespace game::dev {

class BitmapEncoder {
public:
    // `imageData` holds 3 bytes (R, G, B) per pixel, width x height of them.
    static void WriteBitmap(std::ostream& stream, int width, int height, std::span<const std::uint8_t> imageData);
};

}  // namespace game::dev
