#pragma once
// Lays styled runs out in a box: shapes them, breaks lines at spaces and
// newlines when wrapping, aligns the lines and places every glyph. The same
// pass measures a text for layout (its preferred width unwrapped, its height
// at a given width). Box and results are in canvas units, Y up, the box's
// bottom-left corner at the origin; glyphs are rasterised at the text size
// times the canvas scale so they stay sharp on screen.
#include <cstdint>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Vec2.h"

namespace ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1.0f;
    float scale = 1.0f;  // screen pixels per canvas unit
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    int pixelSize = 0;  // the size it is rasterised at
    Vec2 pen;           // its origin on the baseline, canvas units
    Color color;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;     // lines shown
    float width = 0;       // widest line
    float height = 0;      // all lines, shown or not
};

TextLayoutResult LayoutText(Font& font, const std::vector<StyledRun>& runs, Vec2 box, const TextSettings& settings);

// The width the text takes on one line per paragraph, and its height when
// wrapped at `width`.
float PreferredWidth(Font& font, const std::vector<StyledRun>& runs, const TextSettings& settings);
float PreferredHeight(Font& font, const std::vector<StyledRun>& runs, float width, const TextSettings& settings);

}  // namespace ui
