/*
 * Places the rectangles of UI elements in world units and tests the pointer against them. The
 * pointer test scales the pointer by the root's local scale and compares it with the result of
 * WorldRect; position and scale enter the sums, rotation does not.
 */
#include "app/util/RectUtil.h"

#include "platform/Input.h"
#include "platform/scene/Transform.h"

ui::Rect RectUtil::WorldRect(const ui::RectTransform& element) {
    const Transform* t = element.transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 centre = t->position();
    // A 100 by 40 element at scale 2 and position (300, 200) gives w 200 and h 80, so its
    // rectangle starts at (200, 160).
    const float w = element.rect().width * scale.x, h = element.rect().height * scale.y;
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

bool RectUtil::MouseClickHit(const ui::RectTransform& element) {
    const Vector3 mouse = Input::mousePosition();
    return MouseClickHit(element, {mouse.x, mouse.y});
}

bool RectUtil::MouseClickHit(const ui::RectTransform& element, ui::Vec2 pointer) {
    const Vector3 rootScale = element.transform()->root()->localScale();
    const ui::Vec2 p{pointer.x * rootScale.x, pointer.y * rootScale.y};
    const ui::Rect r = WorldRect(element);
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

ui::Rect RectUtil::GetScreenCoordinatesOfCorners(const ui::RectTransform& element) {
    const Transform* t = element.transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 at = t->position();
    const ui::Rect local = element.rect();
    // The local edges are offsets from the position, so an off-centre pivot shifts this rectangle,
    // while WorldRect stays centred.
    const ui::Vec2 lo{at.x + local.xMin() * scale.x, at.y + local.yMin() * scale.y};
    const ui::Vec2 hi{at.x + local.xMax() * scale.x, at.y + local.yMax() * scale.y};
    return ui::Rect::MinMax(lo, hi);
}
