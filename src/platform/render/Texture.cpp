/*
 * Stores pixels as tightly packed bytes and converts them to and from colours and image files. The
 * pixel accessors and the block copy all find a pixel by the same row-major offset, scaled by the
 * format's bytes per pixel. SetPixel, Fill and SetPixels leave the version alone, so a caller
 * makes its edits and then calls Apply once. Reinitialize and a successful LoadImage move the
 * version on themselves.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace render {

namespace {
// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

int Texture::BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return 4;
        case TextureFormat::RGB24: return 3;
        case TextureFormat::Alpha8: return 1;
    }
    return 4;
}

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
    // Must come before the casts below, which would turn a negative size into a huge one. Zero is
    // allowed and gives an empty buffer.
    if (width < 0 || height < 0) throw std::invalid_argument("a texture's size cannot be negative");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(BytesPerPixel(format)),
                   0);
}

void Texture::Reinitialize(int width, int height, TextureFormat format) {
    // Building the replacement first means that a bad size or a failed allocation throws with this
    // texture still intact.
    Texture fresh(width, height, format);
    width_ = fresh.width_;
    height_ = fresh.height_;
    format_ = format;
    pixels_ = std::move(fresh.pixels_);
    // Counts on from the old version instead of taking the new object's, so a reader comparing
    // versions sees a change. Filter, wrap and name are kept.
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const int bpp = BytesPerPixel(format_);
    // In an RGBA32 texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                     static_cast<std::size_t>(bpp)];
    switch (format_) {
        case TextureFormat::RGBA32: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        case TextureFormat::RGB24: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        // A single-channel pixel reads as white with the stored byte as its alpha.
        case TextureFormat::Alpha8: return {1.0f, 1.0f, 1.0f, p[0] / 255.0f};
    }
    return {};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const int bpp = BytesPerPixel(format_);
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)) *
                               static_cast<std::size_t>(bpp)];
    switch (format_) {
        // Writes alpha, then shares the three colour bytes with the RGB24 case.
        case TextureFormat::RGBA32: p[3] = toByte(c.a); [[fallthrough]];
        case TextureFormat::RGB24:
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
            break;
        // Only alpha is kept; the colour's red, green and blue are dropped.
        case TextureFormat::Alpha8: p[0] = toByte(c.a); break;
    }
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

void Texture::SetPixels(int x, int y, int w, int h, std::span<const std::uint8_t> bytes) {
    const int bpp = BytesPerPixel(format_);
    // Unlike SetPixel, a block that sticks out is refused whole, before any byte is copied.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_)
        throw std::out_of_range("the pixel block does not fit the texture");
    // The bytes must be in this texture's own format: a 2 by 2 block needs 16 bytes for RGBA32 but
    // 12 for RGB24.
    if (bytes.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(bpp))
        throw std::invalid_argument("the pixel block's size does not match its rectangle");
    // Copied row by row because the block's rows are packed at its own width, while the texture's
    // are a full texture width apart.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)) *
                             static_cast<std::size_t>(bpp)],
                    &bytes[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp)],
                    static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp));
}

bool Texture::LoadImage(std::span<const std::uint8_t> fileBytes) {
    int w = 0, h = 0, n = 0;
    if (fileBytes.empty()) return false;
    // Asks for four channels whatever the file holds, which is why the format becomes RGBA32; n
    // receives the file's own channel count and is not used.
    unsigned char* img =
        stbi_load_from_memory(fileBytes.data(), static_cast<int>(fileBytes.size()), &w, &h, &n, 4);
    // No member has been touched yet, so a failed decode leaves the texture as it was.
    if (!img) return false;
    width_ = w;
    height_ = h;
    format_ = TextureFormat::RGBA32;
    // Image files store the top row first; the texture keeps the bottom row first.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    pixels_.resize(stride * static_cast<std::size_t>(h));
    // With three rows, file row 0 lands in texture row 2 and file row 2 in row 0.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>(h - 1 - row) * stride], img + static_cast<std::size_t>(row) * stride,
                    stride);
    // The decoder allocated this buffer, so it must be freed by the decoder's own function once
    // the rows are copied.
    stbi_image_free(img);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // Also keeps the last-row offset below from being taken with a height of zero.
    if (width_ == 0 || height_ == 0) return out;
    const int bpp = BytesPerPixel(format_);
    const int stride = width_ * bpp;
    // Image files store the top row first: start at the last row and step back.
    const std::uint8_t* lastRow = pixels_.data() + static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(stride);
    // The bytes per pixel double as the channel count, so an Alpha8 texture is saved as a
    // greyscale image.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* d = static_cast<const std::uint8_t*>(data);
            // Appends, so the output stays in order however many pieces the encoder delivers.
            bytes->insert(bytes->end(), d, d + size);
        },
        &out, width_, height_, bpp, lastRow, -stride);
    return out;
}

bool Texture::WritePNG(const std::string& path) const {
    // Encoding comes before opening, so an empty texture returns false without truncating an
    // existing file.
    const std::vector<std::uint8_t> png = EncodeToPNG();
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace render
