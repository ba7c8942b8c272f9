/*
 * Solves a placement by locating the pivot first and then stepping back from it by the pivot's
 * share of the size.
 */
#include "platform/ui/RectLayout.h"

namespace ui {

// Moves the lower-left corner while offsetMax stays put: with sizeDelta.x 100, pivot 0.5 and
// position 0, setting -30 gives size 80 and position 10, so the upper edge remains at 50.
void RectLayout::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vec2::Scale(offset, Vec2{1, 1} - pivot);
}

void RectLayout::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vec2::Scale(offset, pivot);
}

Vec2 RectLayout::PivotIn(const Rect& parent) const {
    Vec2 anchorLo = parent.min() + Vec2::Scale(parent.size(), anchorMin);
    Vec2 anchorHi = parent.min() + Vec2::Scale(parent.size(), anchorMax);
    return anchorLo + Vec2::Scale(anchorHi - anchorLo, pivot) + anchoredPosition;
}

Rect RectLayout::Solve(const Rect& parent) const {
    Vec2 size = Size(parent.size());
    Vec2 lo = PivotIn(parent) - Vec2::Scale(size, pivot);
    return {lo.x, lo.y, size.x, size.y};
}

// With anchors 0 and 1 in a 400-wide parent, asking for 300 stores -100.
void RectLayout::SetSizeWithCurrentAnchors(int axis, float size, Vec2 parentSize) {
    float span = axis == 0 ? parentSize.x * (anchorMax.x - anchorMin.x) : parentSize.y * (anchorMax.y - anchorMin.y);
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - span;
}

}  // namespace ui
