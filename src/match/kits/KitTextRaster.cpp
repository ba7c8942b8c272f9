/*
 * Draws one line of text, centred, into a texture whose size is already set. Draw picks a font
 * size, rasterises the glyphs into a coverage mask, grows a second mask from it for the outline
 * and blends the two into pixels. The masks count rows from the top and the texture from the
 * bottom, so the flip is made once, at the final write.
 */
#include "match/kits/KitTextRaster.h"

#include "platform/render/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextShaper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace KitTextRaster {

namespace {

// Coverage 0 to 1 per pixel, rows from the top.
struct Coverage {
    int width, height;
    std::vector<float> values;
    Coverage(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f) {}
    float& at(int x, int y) { return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    // Reads outside the mask give 0, so dilate can look past the edges; at() has no such check and
    // needs coordinates inside.
    float get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The largest pixel size at which the shaped line fits 90% of the width and
// 80% of the height.
int bestFit(ui::FontFace& face, const std::string& text, int width, int height) {
    // Walks down one pixel at a time. A 256 x 64 texture starts at size 51 and takes the first
    // size with an advance of at most 230.4 and a line height of at most 60.8. Size 1 is returned
    // untested, so a very long text may still overrun and is clipped in drawGlyphs.
    int size = std::max(1, height * 8 / 10);
    for (; size > 1; --size) {
        const ui::FontMetrics m = face.Metrics(size);
        const float lineHeight = m.ascender - m.descender;
        if (ui::Shape(face, text, size).advance <= width * 0.9f && lineHeight <= height * 0.95f) break;
    }
    return size;
}

Coverage drawGlyphs(ui::FontFace& face, const std::string& text, int size, int width, int height) {
    Coverage cover(width, height);
    const ui::ShapedText shaped = ui::Shape(face, text, size);
    const ui::FontMetrics m = face.Metrics(size);
    const float textHeight = m.ascender - m.descender;
    // Centres the box from ascender to descender, the latter negative below the baseline: height
    // 64, ascender 40 and descender -10 put the baseline at row 47.
    const float baseline = (static_cast<float>(height) - textHeight) * 0.5f + m.ascender;
    float pen = (static_cast<float>(width) - shaped.advance) * 0.5f;
    for (const ui::ShapedGlyph& g : shaped.glyphs) {
        const ui::GlyphBitmap bm = face.Rasterize(g.glyph, size);
        // Only the drawing position is rounded; pen keeps its fraction, so rounding errors do not
        // add up along the line.
        const int left = static_cast<int>(std::lround(pen + g.xOffset)) + bm.bearingX;
        const int top = static_cast<int>(std::lround(baseline - g.yOffset)) - bm.bearingY;
        for (int y = 0; y < bm.height; ++y)
            for (int x = 0; x < bm.width; ++x) {
                const int px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const float v = bm.pixels[static_cast<std::size_t>(y * bm.width + x)] / 255.0f;
                // The larger value wins where glyph boxes overlap, so the blank part of one box
                // does not erase its neighbour.
                cover.at(px, py) = std::max(cover.at(px, py), v);
            }
        pen += g.xAdvance;
    }
    return cover;
}

// The coverage grown by a disc of the radius.
Coverage dilate(const Coverage& in, int radius) {
    Coverage out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            // The disc includes the centre pixel, so the outline mask is nowhere weaker than the
            // text and no gap opens at soft edges. Radius 2 takes in offset (2, 0), as 4 <= 4, but
            // not (2, 1).
            float best = 0.0f;
            for (int dy = -radius; dy <= radius && best < 1.0f; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius) best = std::max(best, in.get(x + dx, y + dy));
            out.at(x, y) = best;
        }
    return out;
}

}  // namespace

void Draw(const Line& line, render::Texture& into) {
    into.Fill({0, 0, 0, 0});
    const int width = into.width(), height = into.height();
    if (line.text.empty() || width <= 0 || height <= 0) {
        into.Apply();
        return;
    }
    ui::FontFace& face = ui::Font::Default().Face(true);
    const int size = bestFit(face, line.text, width, height);
    const Coverage text = drawGlyphs(face, line.text, size, width, height);
    // Without a given thickness the radius follows the height, 2 for 64 rows, and is at least 1.
    const int radius = line.outlineThickness > 0 ? line.outlineThickness : std::max(1, height / 32);
    const Coverage outline = line.useOutline ? dilate(text, radius) : Coverage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float t = text.get(x, y) * line.textColour.a;
            // The outline lies under the text and fills what the text leaves open: white text at
            // 0.25 over a full, opaque black outline gives o = 0.75, a = 1 and a grey of 0.25.
            const float o = outline.get(x, y) * line.outlineColour.a * (1.0f - t);
            const float a = t + o;
            // Avoids dividing by zero below and leaves the pixel transparent. Dividing by a keeps
            // alpha out of the stored colour, so a half-covered edge without outline has the full
            // text colour at alpha 0.5.
            if (a <= 0.0f) continue;
            const Color& tc = line.textColour;
            const Color& oc = line.outlineColour;
            // Rows of the texture go from the bottom up.
            into.SetPixel(x, height - 1 - y,
                          {(tc.r * t + oc.r * o) / a, (tc.g * t + oc.g * o) / a, (tc.b * t + oc.b * o) / a, a});
        }
    into.Apply();
}

}  // namespace KitTextRaster
