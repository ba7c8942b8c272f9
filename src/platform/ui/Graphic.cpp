/*
 * Looks up a graphic's rectangle and canvas anew on each call and multiplies its colour factors.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    // Alphas of 0.5 in both colour and tint give 0.25 before the other two factors.
    float a = color.a * tint.a * alphaMultiplier * CanvasGroup::EffectiveAlpha(gameObject());
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, a};
}

}  // namespace ui
