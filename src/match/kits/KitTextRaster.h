#pragma once
// Draws one line of kit text (a surname or a number) into a texture on the
// CPU, as the kit-text camera sees its canvas: a transparent background with
// the text centred, as large as fits (best fit), in the text colour over an
// optional outline of the outline colour. The UI font's bold face draws it
// (FreeType, shaped with HarfBuzz), so the pixels are the same headless and
// in a window.
#include "platform/Color.h"

#include <string>

namespace render {
class Texture;
}

namespace KitTextRaster {

struct Line {
    std::string text;
    Color textColour{1, 1, 1, 1};
    bool useOutline = true;
    Color outlineColour{0, 0, 0, 1};
    // The outline's width in pixels; 0 takes one 32nd of the texture's height (at least 1).
    int outlineThickness = 0;
};

// Clears the texture and draws the line into all of it. Throws ui::FontError
// when the UI font cannot be read.
void Draw(const Line& line, render::Texture& into);

}  // namespace KitTextRaster
