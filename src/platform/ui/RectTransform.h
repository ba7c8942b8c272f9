#pragma once
// The rectangle of a UI object, kept beside its transform: the placement
// rule inside the parent's rectangle (anchors, pivot, anchored position, size
// delta, offsets) and the rectangle the last layout pass computed from it, in
// the canvas's units (Y up, the root canvas's lower-left corner at the
// origin). The transform's local scale (X and Y) scales the rectangle and its
// children about the pivot; rotation is not part of UI layout. The layout
// pass also writes the pivot's place relative to the parent's pivot into the
// transform's local position (X and Y), so code that reads positions sees
// where the element is.
#include "platform/scene/GameObject.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace ui {

class RectTransform : public Component {
public:
    RectLayout layout;

    Vec2 anchorMin() const { return layout.anchorMin; }
    Vec2 anchorMax() const { return layout.anchorMax; }
    Vec2 pivot() const { return layout.pivot; }
    Vec2 anchoredPosition() const { return layout.anchoredPosition; }
    Vec2 sizeDelta() const { return layout.sizeDelta; }
    Vec2 offsetMin() const { return layout.offsetMin(); }
    Vec2 offsetMax() const { return layout.offsetMax(); }
    void SetAnchorMin(Vec2 v) { layout.anchorMin = v; }
    void SetAnchorMax(Vec2 v) { layout.anchorMax = v; }
    void SetAnchors(Vec2 lo, Vec2 hi) { layout.anchorMin = lo; layout.anchorMax = hi; }
    void SetPivot(Vec2 v) { layout.pivot = v; }
    void SetAnchoredPosition(Vec2 v) { layout.anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { layout.sizeDelta = v; }
    void SetOffsetMin(Vec2 v) { layout.SetOffsetMin(v); }
    void SetOffsetMax(Vec2 v) { layout.SetOffsetMax(v); }
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    // Results of the last layout pass.
    // The own rectangle relative to the pivot, unscaled (the rect the
    // element's content is laid out in).
    Rect rect() const { return localRect_; }
    // Where the rectangle lies on the canvas, scales applied.
    Rect canvasRect() const { return canvasRect_; }
    Vec2 canvasPivot() const { return canvasPivot_; }
    // Canvas units per local unit (the product of the scales down to here).
    Vec2 canvasScale() const { return canvasScale_; }

    // The parent's rectangle in its own local space; a canvas root for a
    // rectangle directly under a canvas object.
    RectTransform* parentRect() const;

    // A point of the canvas in the rectangle's local space (relative to the
    // pivot, unscaled), and back.
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToCanvas(Vec2 localPoint) const;

    // Solves this rectangle inside a parent whose local rectangle, canvas
    // placement and canvas scale are given, then all rectangles below it.
    void SolveTree(const Rect& parentLocal, Vec2 parentCanvasPivot, Vec2 parentCanvasScale);
    // Solves the tree below a root whose rectangle is fixed (a canvas).
    void SolveAsRoot(const Rect& canvasRect);

private:
    void SolveChildren();
    void Apply(const Rect& local, Vec2 canvasPivot, Vec2 canvasScale);

    Rect localRect_;
    Rect canvasRect_;
    Vec2 canvasPivot_;
    Vec2 canvasScale_{1, 1};
};

}  // namespace ui
