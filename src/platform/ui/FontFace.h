#pragma once
// One typeface of the UI's font read from a font file: FreeType draws its
// glyphs and HarfBuzz shapes text with it (advances, kerning, marks). Sizes
// are whole pixels per em; a face serves every size.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// A font file that is missing or cannot be read.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A glyph's coverage bitmap at one size: one byte a pixel, rows top down.
// bearingX and bearingY go from the pen position on the baseline to the
// bitmap's top-left corner (Y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;
    std::vector<uint8_t> pixels;
};

// Vertical measures of a face at one size, in pixels; descender is negative.
struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0;
};

class FontFace {
public:
    // Throws FontError naming the file when it cannot be opened as a font.
    FontFace(const std::string& path, int id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int id() const { return id_; }
    const std::string& path() const { return path_; }
    FontMetrics Metrics(int pixelSize) const;
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize);

    // For the shaper: the HarfBuzz font (hb_font_t*), at a scale of one unit
    // a 1/64 pixel at the given size.
    void* ShapingFont(int pixelSize);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    int id_;
};

}  // namespace ui
