#pragma once
// The base of everything the UI draws (images, texts): a colour, whether it
// takes pointer hits, and how it turns into quads. Its rectangle is the
// RectTransform on the same object.
#include <vector>

#include "platform/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawData.h"

namespace ui {

class RectTransform;
class GlyphAtlas;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Whether pointers hit it (and so stop at it).
    bool raycastTarget = true;
    // A tint set by the control that uses it as its target (hover, press,
    // disabled), and an extra alpha (a toggle's check mark when off); both
    // multiply the colour.
    Color tint{1, 1, 1, 1};
    float alphaMultiplier = 1.0f;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Colour, tint, alpha multiplier and canvas groups combined.
    Color DrawColor() const;

    // Appends its quads in canvas units; the caller converts them.
    virtual void Populate(std::vector<UiQuad>& out, GlyphAtlas& atlas) = 0;
};

}  // namespace ui
