#pragma once
// The swipe zone on the pitch at an interaction pause: its outline (a line
// renderer of this component), the start circle round the ball spot where a
// swipe must begin (the `swipeZone` marker) and, on the second child of its
// object, the filled zone mesh. The swipe input builds it at each pause;
// every frame the start circle hides itself once the input has no pause.
#include "platform/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace GVX {

class SwipeKickAreaController : public Component {
public:
    Vector3 StartPoint;
    float StartPointRadius = 0.0f;
    Handle<GameObject> swipeZone;  // the start-circle marker (scene)
    // Whether the swipe input has a pause now; set by the swipe input
    // (empty: no input, so no pause).
    std::function<bool()> inputHasPause;

    render::LineRenderer* GetWidget() { return &widget_; }
    const render::LineRenderer& Widget() const { return widget_; }

    // No outline, zone mesh and start circle hidden.
    void Reset();
    void SetStartPoint(const Vector3& point, float radius);
    void AddShapePoint(const Vector3& point);
    void HideSwipeArea() { widget_.enabled = false; }
    bool IsCloseToStartPoint(const Vector3& point) const;
    // Even-odd test of the point against the outline in the x-z plane.
    bool IsPointValid(const Vector3& point) const;

protected:
    void Update() override;

private:
    render::LineRenderer widget_;
};

}  // namespace GVX
