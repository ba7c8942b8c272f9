#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging and
// the mouse wheel. With elastic movement the content may be pulled past its
// edges (ever more stiffly) and springs back when let go; clamped movement
// never leaves the edges; unrestricted movement has no edges. With inertia
// the content glides on after a drag and slows down. The normalized position
// says where the view is along the content: (0, 0) at its lower-left end,
// (1, 1) at its upper-right end (a vertical list at the top reads 1).
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signal.h"

namespace ui {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    // The visible area; the scroll view's own rectangle when unset.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring back takes, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second
    float scrollSensitivity = 1.0f;   // canvas units per wheel step
    Signal<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }

    Vec2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vec2 v) { SetNormalizedAlong(0, v.x); SetNormalizedAlong(1, v.y); }
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(1, v); }

    // One frame of the movement after a drag (spring back, glide); the frame
    // loop calls it with the unscaled frame time.
    void Step(float deltaTime);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float v);
    // How far (canvas units) the content must move, after moving it by
    // delta, to cover the viewport again.
    Vec2 Offset(Vec2 delta) const;
    // Moves the content to an anchored position and lays it out again.
    void SetContentPosition(Vec2 anchored);
    Vec2 CanvasToContentParent(Vec2 canvasDelta) const;
    Vec2 ContentParentToCanvas(Vec2 localDelta) const;
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }

    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool dragging_ = false;
};

}  // namespace ui
