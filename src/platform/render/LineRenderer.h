#pragma once
// Draws a polyline as a flat ribbon that faces the camera: the swipe trail,
// aiming lines and developer lines. Points are in world space, or in the
// renderer's own space when `useWorldSpace` is off; the width and colour
// blend from the start values to the end values along the line.
#include "platform/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace render {

class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(Kind::Line) {}

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int i, const Vector3& p);
    // Both ends the same width or colour.
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(const Color& c) { startColor = endColor = c; }

    // The ribbon in world space as seen from a camera at `eye`: two vertices
    // per point, offset half the width either side, across both the line and
    // the view direction, with vertex colours. Empty for fewer than two points.
    Mesh BuildRibbon(const Vector3& eye) const;

    Bounds worldBounds() const override;
};

}  // namespace render
