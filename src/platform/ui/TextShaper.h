#pragma once
// Shapes a piece of UTF-8 text with one face at one size through HarfBuzz:
// which glyphs, where each sits and how far the pen moves, kerning and
// combining marks included. Positions are in pixels.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/FontFace.h"

namespace ui {

struct ShapedGlyph {
    uint32_t glyph = 0;    // glyph index in the face
    uint32_t cluster = 0;  // byte offset in the shaped text of the character it shows
    float xAdvance = 0, xOffset = 0, yOffset = 0;
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float advance = 0;  // sum of the advances: the text's width
};

ShapedText Shape(FontFace& face, std::string_view utf8, int pixelSize);

}  // namespace ui
