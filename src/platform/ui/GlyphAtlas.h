#pragma once
// The glyph atlas: one CPU coverage bitmap (one byte a pixel, rows top down)
// into which every glyph drawn by the UI is rasterised once per face and size,
// packed in shelves. The renderer uploads the bitmap as a single-channel
// texture whenever version() has changed and draws text as quads into it.
// When full the atlas grows downwards (its width stays, so places already
// handed out remain valid); UVs are therefore worked out from the current
// height at draw time.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontFace.h"

namespace ui {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // pixel rectangle in the atlas, Y down
    int bearingX = 0, bearingY = 0;           // pen position to the bitmap's top-left, Y up
};

class GlyphAtlas {
public:
    static constexpr int kMaxHeight = 4096;

    explicit GlyphAtlas(int width = 512, int height = 512);

    // The glyph's place, rasterising it on first use. Throws FontError when
    // the atlas cannot grow further.
    const AtlasGlyph& Get(FontFace& face, uint32_t glyph, int pixelSize);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Changes whenever pixels were added or the bitmap grew.
    uint64_t version() const { return version_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Key {
        int face;
        uint32_t glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (static_cast<size_t>(k.glyph) * 1315423911u) ^ (static_cast<size_t>(k.size) << 20) ^
                   static_cast<size_t>(k.face);
        }
    };

    void Reserve(int w, int h, int& outX, int& outY);

    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t version_ = 1;
};

}  // namespace ui
