#pragma once
// The placement rule of a UI rectangle inside its parent's rectangle: anchors
// (two corners as fractions of the parent's size), a pivot (a fraction of the
// own size), the pivot's offset from the anchors' reference point, and the
// size beyond the anchors' span. Offsets are the same placement seen as the
// distances of the lower-left and upper-right corners from their anchors.
// Layout is solved top-down: a parent's rectangle first, then its children's.
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

namespace ui {

struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    Vec2 offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }
    Vec2 offsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Own size inside a parent of the given size.
    Vec2 Size(Vec2 parentSize) const {
        return Vec2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    }
    // Where the pivot lies in the parent's rectangle (same space as it).
    Vec2 PivotIn(const Rect& parent) const;
    // The own rectangle in the parent's space.
    Rect Solve(const Rect& parent) const;
    // Sets sizeDelta so the size along one axis (0 X, 1 Y) is `size`.
    void SetSizeWithCurrentAnchors(int axis, float size, Vec2 parentSize);
};

}  // namespace ui
