#pragma once
// An image: a texture (by key; none draws plain colour) stretched over its
// rectangle and tinted by its colour. A filled image shows only a share of
// itself, growing from one edge (a progress bar).
#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal: 0 grows from the left, 1 from the right; vertical: 0 from
    // the bottom, 1 from the top.
    enum FillOrigin { kOriginLeftOrBottom = 0, kOriginRightOrTop = 1 };

    std::string sprite;  // texture key
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = kOriginLeftOrBottom;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0 ... 1.
    void SetFillAmount(float v);

    void Populate(std::vector<UiQuad>& out, GlyphAtlas& atlas) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace ui
