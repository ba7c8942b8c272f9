#pragma once
// A texture of the presentation model: pixels kept on the CPU, in rows from
// the bottom row up (the order the graphics API reads and writes them), with
// a size and a format. The renderer uploads it again whenever its version
// moves on (`Apply`). Kit textures, the glyph atlas, badges and read-back
// frames are textures; they are shared by pointer.
#include "platform/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace render {

enum class TextureFormat { RGBA32, RGB24, Alpha8 };

class Texture {
public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    static int BytesPerPixel(TextureFormat format);

    // Every pixel as bytes, rows bottom-up, no padding.
    std::span<const std::uint8_t> data() const { return pixels_; }
    std::span<std::uint8_t> data() { return pixels_; }

    // (0, 0) is the bottom-left pixel. Out-of-range reads give clear black;
    // out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Fills every pixel.
    void Fill(const Color& c);
    // Copies a block of pixels of the same format, rows bottom-up.
    void SetPixels(int x, int y, int w, int h, std::span<const std::uint8_t> bytes);
    // Gives the texture a new size and format, every pixel clear black (the
    // pixels are uploaded again at their next use).
    void Reinitialize(int width, int height, TextureFormat format);
    // Replaces size and pixels; false (texture unchanged) for bytes that are
    // not a PNG, JPEG, BMP or TGA image.
    bool LoadImage(std::span<const std::uint8_t> fileBytes);
    // The pixels as a PNG file, top row first as image files store them.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Writes EncodeToPNG to a file; false when it cannot be written.
    bool WritePNG(const std::string& path) const;

    // Marks the pixels changed: the renderer uploads them before their next use.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;
    std::string name;

private:
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace render
