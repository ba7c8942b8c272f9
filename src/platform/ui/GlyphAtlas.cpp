/*
 * Looks a glyph up by face, index and size and, on a miss, draws it, reserves a spot on the
 * current shelf and copies its pixels in. Spots are never freed or moved.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ui {

namespace {
constexpr int kPadding = 1;  // empty pixels between glyphs so filtering never bleeds
}

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

void GlyphAtlas::Reserve(int w, int h, int& outX, int& outY) {
    if (w + kPadding > width_) throw FontError("a glyph of width " + std::to_string(w) + " does not fit the atlas");
    // With a width of 512 and shelfX_ at 500, a glyph 12 wide needs 513, so it starts a new shelf
    // below the tallest glyph of this one.
    if (shelfX_ + w + kPadding > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + h + kPadding > height_) {
        if (height_ * 2 > kMaxHeight) throw FontError("the glyph atlas is full");
        height_ *= 2;
        // Rows keep their width, so adding more at the end leaves earlier pixels at the same x and
        // y.
        pixels_.resize(static_cast<size_t>(width_) * height_, 0);
        ++version_;
    }
    outX = shelfX_;
    outY = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize) {
    Key key{face.id(), glyph, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bm = face.Rasterize(glyph, pixelSize);
    AtlasGlyph g;
    g.width = bm.width;
    g.height = bm.height;
    g.bearingX = bm.bearingX;
    g.bearingY = bm.bearingY;
    // A blank glyph takes no room and leaves the version alone, but is still stored below, so it
    // is rasterised once.
    if (bm.width > 0 && bm.height > 0) {
        Reserve(bm.width, bm.height, g.x, g.y);
        for (int row = 0; row < bm.height; ++row)
            std::memcpy(pixels_.data() + static_cast<size_t>(g.y + row) * width_ + g.x,
                        bm.pixels.data() + static_cast<size_t>(row) * bm.width, static_cast<size_t>(bm.width));
        ++version_;
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace ui
