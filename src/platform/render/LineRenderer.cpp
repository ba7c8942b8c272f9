/*
 * Turns a list of points into a strip of triangles that faces the eye, and into a box that
 * encloses it. Both put the points in world space before applying the width, so widths are world
 * units whatever the renderer's scale. The ribbon depends on the eye position and has to be built
 * again when the camera or the points move; the box does not depend on the eye.
 */
#include "platform/render/LineRenderer.h"

namespace render {

namespace {
Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i < 0) return;
    // Writing past the end grows the list: with two points, index 4 leaves five, and 2 and 3 are
    // value-initialised fillers.
    if (static_cast<std::size_t>(i) >= positions.size()) positions.resize(static_cast<std::size_t>(i) + 1);
    positions[static_cast<std::size_t>(i)] = p;
}

Mesh LineRenderer::BuildRibbon(const Vector3& eye) const {
    Mesh mesh;
    std::vector<Vector3> pts;
    pts.reserve(positions.size() + 1);
    for (const Vector3& p : positions) pts.push_back(useWorldSpace ? p : localToWorld.MultiplyPoint3x4(p));
    // Repeating the first point gives the closing segment its own quad, and the blend reaches the
    // end values back at the start.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return mesh;
    const std::size_t n = pts.size();
    std::vector<Vector3> verts;
    std::vector<Color> colours;
    std::vector<Vector2> uv;
    verts.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // The line's direction at the point: the mean of its two segments.
        const Vector3 prev = pts[i > 0 ? i - 1 : i], next = pts[i + 1 < n ? i + 1 : i];
        Vector3 along = (next - prev).normalized();
        Vector3 side = Vector3::Cross(along, (eye - pts[i]).normalized());
        // The cross product vanishes where the line points at the eye; world up stands in, then
        // world right for a vertical line.
        if (side.sqrMagnitude() < 1e-12f) side = Vector3::Cross(along, Vector3::up());
        if (side.sqrMagnitude() < 1e-12f) side = Vector3::right();
        side = side.normalized() * (0.5f * (startWidth + (endWidth - startWidth) * t));
        verts.push_back(pts[i] - side);
        verts.push_back(pts[i] + side);
        const Color c = lerp(startColor, endColor, t);
        colours.push_back(c);
        colours.push_back(c);
        uv.push_back({t, 0.0f});
        uv.push_back({t, 1.0f});
    }
    std::vector<std::uint32_t> tris;
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
        tris.insert(tris.end(), {a, b, c, c, b, d});
    }
    mesh.SetVertices(std::move(verts));
    mesh.SetColors(std::move(colours));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(tris));
    return mesh;
}

Bounds LineRenderer::worldBounds() const {
    if (positions.empty()) return {};
    auto at = [&](const Vector3& p) { return useWorldSpace ? p : localToWorld.MultiplyPoint3x4(p); };
    Bounds b{at(positions.front()), {}};
    for (const Vector3& p : positions) b.Encapsulate(at(p));
    const float w = 0.5f * std::max(startWidth, endWidth);
    // Padded on each axis by half the larger width, since the ribbon turns with the eye.
    b.extents += Vector3(w, w, w);
    return b;
}

}  // namespace render
