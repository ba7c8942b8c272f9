#pragma once
// A text: UTF-8 with rich-text tags (unless switched off), laid out in its
// rectangle with the UI font and drawn as glyph quads into the glyph atlas.
// Its preferred width and height measure it for layout.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace ui {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14.0f;
    bool bold = false;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1.0f;

    std::vector<StyledRun> Runs() const;
    // The width on one line per paragraph, and the height wrapped at the
    // current width of its rectangle.
    float preferredWidth() const;
    float preferredHeight() const;
    // The layout as drawn in the current rectangle.
    TextLayoutResult Layout() const;

    void Populate(std::vector<UiQuad>& out, GlyphAtlas& atlas) override;

private:
    TextSettings Settings() const;
};

}  // namespace ui
