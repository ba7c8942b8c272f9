/*
 * Holds the swipe zone's outline and start circle and tests points against them. Reset empties the
 * outline, SetStartPoint and AddShapePoint fill in the next zone, and only then do the two tests
 * answer for it.
 */
#include "match/touch/SwipeKickAreaController.h"

#include "match/touch/SwipeKickConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace GVX {

void SwipeKickAreaController::Reset() {
    widget_.positions.clear();
    // Child 1 is the second child, so at least two must exist.
    if (Transform* t = transform(); t && t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(false);
    if (swipeZone) swipeZone->SetActive(false);
}

void SwipeKickAreaController::SetStartPoint(const Vector3& point, float radius) {
    // Stored even without a marker, so IsCloseToStartPoint still works.
    StartPoint = point;
    StartPointRadius = radius;
    if (!swipeZone) return;
    swipeZone->transform()->SetLocalScale({radius, radius, radius});
    swipeZone->transform()->SetPosition(point);
    swipeZone->SetActive(true);
}

void SwipeKickAreaController::AddShapePoint(const Vector3& point) {
    widget_.positions.push_back(point);
    widget_.SetWidth(SwipeKickConstants::SWIPE_AREA_LINE_WIDTH);
}

bool SwipeKickAreaController::IsCloseToStartPoint(const Vector3& point) const {
    return Vector3::Distance(point, StartPoint) <= StartPointRadius;
}

bool SwipeKickAreaController::IsPointValid(const Vector3& point) const {
    const auto& p = widget_.positions;
    bool inside = false;
    // With no points, size() - 1 wraps round, but the loop never runs and the answer is false.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const bool crosses = (p[i].z > point.z) != (p[j].z > point.z);
        // Testing crosses first rules out a zero divisor, as the edge's ends then differ in z.
        if (crosses && point.x > (p[j].x - p[i].x) * (point.z - p[i].z) / (p[j].z - p[i].z) + p[i].x) inside = !inside;
    }
    return inside;
}

void SwipeKickAreaController::Update() {
    if (swipeZone && swipeZone->activeInHierarchy() && !(inputHasPause && inputHasPause())) swipeZone->SetActive(false);
}

}  // namespace GVX
