/*
 * Turns the placement rules of a tree of rectangles into pivot-relative local rectangles and
 * canvas rectangles. SolveTree and SolveAsRoot store one element's result through Apply, then
 * SolveChildren hands that result down as the input of the next level. Changing the layout alone
 * leaves the stored rectangles and the point conversions as they were until the next solve.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

void RectTransform::Stretch() {
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.anchoredPosition = {0, 0};
    layout.sizeDelta = {0, 0};
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// A scale of zero has no inverse, so that axis yields 0 instead of dividing.
Vec2 RectTransform::CanvasToLocal(Vec2 p) const {
    Vec2 d = p - canvasPivot_;
    return {canvasScale_.x != 0 ? d.x / canvasScale_.x : 0, canvasScale_.y != 0 ? d.y / canvasScale_.y : 0};
}

Vec2 RectTransform::LocalToCanvas(Vec2 p) const { return canvasPivot_ + Vec2::Scale(p, canvasScale_); }

void RectTransform::Apply(const Rect& local, Vec2 canvasPivot, Vec2 canvasScale) {
    localRect_ = local;
    canvasPivot_ = canvasPivot;
    canvasScale_ = canvasScale;
    // A negative scale swaps the corners, so they are sorted: local 0 to 100 at pivot 200 with
    // scale -1 maps to 200 and 100, stored as 100 to 200.
    Vec2 a = LocalToCanvas(local.min()), b = LocalToCanvas(local.max());
    canvasRect_ = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::SolveTree(const Rect& parentLocal, Vec2 parentCanvasPivot, Vec2 parentCanvasScale) {
    Vec2 pivotInParent = layout.PivotIn(parentLocal);
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({pivotInParent.x, pivotInParent.y, lp.z});
    Vector3 s = transform()->localScale();
    Vec2 size = layout.Size(parentLocal.size());
    Rect local{-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y};
    // The pivot is placed with the parent's scale alone; the own scale enters only the scale
    // handed to Apply, so scaling an element leaves its pivot where it is.
    Apply(local, parentCanvasPivot + Vec2::Scale(pivotInParent, parentCanvasScale),
          Vec2::Scale(parentCanvasScale, {s.x, s.y}));
    SolveChildren();
}

void RectTransform::SolveAsRoot(const Rect& canvasRect) {
    Vec2 pivot = canvasRect.min() + Vec2::Scale(canvasRect.size(), layout.pivot);
    Rect local{canvasRect.x - pivot.x, canvasRect.y - pivot.y, canvasRect.width, canvasRect.height};
    Apply(local, pivot, {1, 1});
    SolveChildren();
}

void RectTransform::SolveChildren() {
    // Objects without a rectangle pass their parent's on unchanged.
    std::vector<Transform*> stack(transform()->children().rbegin(), transform()->children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
            rt->SolveTree(localRect_, canvasPivot_, canvasScale_);
            continue;
        }
        // Pushed in reverse so the first child is popped first and siblings are solved in order.
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
}

}  // namespace ui
