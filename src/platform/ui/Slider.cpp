/*
 * Turns presses and drags into a share of the track and that share into a value, then keeps the
 * fill and handle rectangles in step with it. Changes to the value or its range end in Set, which
 * clamps, rounds, redraws and notifies in that order.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace ui {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. An inverted one works: from 10 down to 0, a value of 4
    // gives 0.6.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and min_ may be above max_.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN would pass through the clamp and differ from value_ on every call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Redraws even when the value stays: 5 sits at 0.5 of 0..10 but at 0.25 once the maximum is
    // 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        // Starts from the current anchors so the cross axis keeps its own. Reversed, a share of
        // 0.3 fills 0.7 to 1.
        Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        set(lo, reversed ? 1 - t : 0);
        set(hi, reversed ? 1 : t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float at = reversed ? 1 - t : t;
        set(lo, at);
        set(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // Along the area the handle (or else the fill) moves in, else the slider.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!area || !canvas) return;
    Rect r = area->canvasRect();
    Vec2 p = canvas->ScreenToCanvas(e.position);
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // A pointer 50 into a width of 200 gives 0.25, or 0.75 when the direction is reversed.
    float t = std::clamp(((vertical ? p.y - r.y : p.x - r.x)) / size, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

}  // namespace ui
