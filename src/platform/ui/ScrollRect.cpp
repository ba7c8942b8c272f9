/*
 * Moves a content rectangle by changing its anchored position from dragging, the wheel, a
 * normalized position or the per-frame step. These paths meet in SetContentPosition, which applies
 * the axis locks, solves the content's tree again and raises the change signal. Edges are compared
 * in canvas units, while anchored positions are in the units of the content's parent, so values
 * pass through the two conversion methods on the way. Step measures the speed during a drag and
 * spends it afterwards on gliding or springing back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/SmoothDamp.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

namespace ui {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The share of an overstretch that shows: pulling further gives less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Tends towards viewSize but never reaches it: a pull of 100 in a view of 200 gives 1 - 1 /
    // 1.275, about 0.216, and so shows about 43 units.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Vec2 ScrollRect::CanvasToContentParent(Vec2 d) const {
    RectTransform* parent = content ? content->parentRect() : nullptr;
    Vec2 s = parent ? parent->canvasScale() : Vec2{1, 1};
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

Vec2 ScrollRect::ContentParentToCanvas(Vec2 d) const {
    RectTransform* parent = content ? content->parentRect() : nullptr;
    return parent ? Vec2::Scale(d, parent->canvasScale()) : d;
}

// The position is the share of the hidden length lying below or left of the view. Content 500 high
// in a view of 200 hides 300; with its lower edge 300 under the view's the result is 1. Content
// that fits has nothing hidden and reads 0.
float ScrollRect::NormalizedAlong(int axis) const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return 0;
    Rect cr = c->canvasRect(), vr = v->canvasRect();
    float hidden = At(cr.size(), axis) - At(vr.size(), axis);
    if (hidden <= 0) return 0;
    return (At(vr.min(), axis) - At(cr.min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect cr = c->canvasRect(), vr = v->canvasRect();
    float hidden = At(cr.size(), axis) - At(vr.size(), axis);
    float newMin = At(vr.min(), axis) - value * hidden;
    Vec2 delta;
    // Only the distance still to go is added to the anchored position, so the anchors and pivot
    // need not be known here.
    At(delta, axis) = newMin - At(cr.min(), axis);
    Vec2 local = CanvasToContentParent(delta);
    SetContentPosition(c->anchoredPosition() + local);
    At(velocity_, axis) = 0;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v || movementType == MovementType::Unrestricted) return offset;
    Rect cr = c->canvasRect(), vr = v->canvasRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        float lo = At(cr.min(), axis) + At(delta, axis), hi = At(cr.max(), axis) + At(delta, axis);
        float viewLo = At(vr.min(), axis), viewHi = At(vr.max(), axis);
        // Content smaller than the view stays within it, placed by its pivot.
        float excess = (viewHi - viewLo) - (hi - lo);
        if (excess > 0) {
            // Widens the content's span to exactly the view's size so the edge tests below also
            // hold for small content. With a view from 0 to 300, content from 200 to 300 and pivot
            // 1, the span becomes 0 to 300 and no correction is needed: the content rests at the
            // top.
            float pivot = At(c->pivot(), axis);
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        if (lo > viewLo) At(offset, axis) = viewLo - lo;
        else if (hi < viewHi) At(offset, axis) = viewHi - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 old = c->anchoredPosition();
    if (!horizontal) anchored.x = old.x;
    if (!vertical) anchored.y = old.y;
    if (anchored == old) return;
    c->SetAnchoredPosition(anchored);
    // Solving at once keeps canvasRect current for the signal's listeners and for a second call in
    // the same frame, such as the other axis of SetNormalizedPosition.
    if (RectTransform* parent = c->parentRect()) c->SolveTree(parent->rect(), parent->canvasPivot(), parent->canvasScale());
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!content || !canvas || !isActiveAndEnabled()) return;
    // Each drag event is measured from these two starting points, so rounding and edge corrections
    // do not add up over the drag.
    pointerStart_ = canvas->ScreenToCanvas(e.position);
    contentStart_ = content->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* c = content.get();
    if (!dragging_ || !c || !canvas) return;
    Vec2 pointerDelta = canvas->ScreenToCanvas(e.position) - pointerStart_;
    Vec2 position = contentStart_ + CanvasToContentParent(pointerDelta);
    Vec2 offset = CanvasToContentParent(Offset(ContentParentToCanvas(position - c->anchoredPosition())));
    // First puts the content exactly at the edge; elastic movement then gives back the softened
    // part of the pull. Offset makes no correction without a view, so v is set wherever the loop
    // reads it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        RectTransform* v = View();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(v->rect().size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    Vec2 delta = e.scrollDelta;
    // The wheel turned away from the user shows what lies above: the content moves down.
    delta.y = -delta.y;
    // In a view that moves along one axis, the stronger wheel axis drives it, so a sideways wheel
    // can scroll a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vec2 position = c->anchoredPosition() + CanvasToContentParent(delta * scrollSensitivity);
    // Elastic content is held at the edge here too: the wheel does not stretch it.
    if (movementType != MovementType::Unrestricted)
        position += CanvasToContentParent(Offset(ContentParentToCanvas(position - c->anchoredPosition())));
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
    RectTransform* c = content.get();
    // A positive dt is also needed for the division that measures drag speed.
    if (!c || dt <= 0) return;
    Vec2 position = c->anchoredPosition();
    if (!dragging_) {
        Vec2 offset = CanvasToContentParent(Offset({}));
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis)) continue;
            float& p = At(position, axis);
            float& v = At(velocity_, axis);
            // The spring and the glide share one velocity, so content that glides past an edge
            // enters the spring at its current speed.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                p = SmoothDamp::Float(p, p + At(offset, axis), v, elasticity, SmoothDamp::kNoSpeedLimit, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: two steps of
                // 0.5 s at rate 0.135 leave the same 0.135 of the speed as one of 1 s. Speeds
                // below 1 are cut to zero, since decay alone would never end.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 clamp = CanvasToContentParent(Offset(ContentParentToCanvas(position - c->anchoredPosition())));
            position += clamp;
            // Hitting an edge ends the glide on that axis only.
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    } else if (inertia) {
        Vec2 now = (position - previousPosition_) / dt;
        // Smooths the measured speed over several frames: a move of 10 in 0.02 s is a speed of
        // 500, and with k 0.2 a velocity of 0 rises to 100. From 0.1 s upwards k is 1 and the new
        // speed is taken whole.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * k;
    }
    // Read back from the content, not from the local variable, so that locked axes are accounted
    // for.
    previousPosition_ = c->anchoredPosition();
}

}  // namespace ui
