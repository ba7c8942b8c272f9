#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {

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
        // Keeps the share f of one axis, from its near or its far end.
        auto keep = [&](float& pos, float& size, float& uvPos, float& uvSize) {
            float kept = size * f;
            if (far) {
                pos += size - kept;
                uvPos = 1 - f;
            }
            size = kept;
            uvSize = f;
        };
        if (fillMethod == FillMethod::Horizontal) keep(q.rect.x, q.rect.width, q.uv.x, q.uv.width);
        else keep(q.rect.y, q.rect.height, q.uv.y, q.uv.height);
    }
    out.push_back(q);
}

}  // namespace ui
