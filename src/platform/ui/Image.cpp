/*
 * Emits at most one quad for the image; a filled one has its rectangle and texture coordinates cut
 * by the same share, so the picture is cropped, not squeezed.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {

// NaN is caught first, as clamp would let it through.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void Image::Populate(std::vector<UiQuad>& out, GlyphAtlas&) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    UiQuad q;
    q.rect = rt->canvasRect();
    q.texture = sprite;
    q.color = DrawColor();
    if (type == Type::Filled) {
        float f = fillAmount_;
        if (f <= 0) return;
        bool far = fillOrigin == kOriginRightOrTop;
        if (fillMethod == FillMethod::Horizontal) {
            float w = q.rect.width * f;
            // Width 200 at 0.25 from the right: x moves by 150, uv.x becomes 0.75 and the quad is
            // 50 wide.
            if (far) { q.rect.x += q.rect.width - w; q.uv.x = 1 - f; }
            q.rect.width = w;
            q.uv.width = f;
        } else {
            float h = q.rect.height * f;
            if (far) { q.rect.y += q.rect.height - h; q.uv.y = 1 - f; }
            q.rect.height = h;
            q.uv.height = f;
        }
    }
    out.push_back(q);
}

}  // namespace ui
