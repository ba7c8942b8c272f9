/*
 * Every shape ends up in Box, which appends one quad to the caller's list: strokes go there
 * through Dot, polygons as one or more boxes per strip. Nothing is cleared here, so shapes pile up
 * in call order.
 */
#include "ui/widgets/ChartPainter.h"

#include <algorithm>
#include <cmath>

namespace ChartPainter {

void Box(std::vector<ui::UiQuad>& out, float x, float y, float width, float height, const Color& colour) {
    // The negated comparisons also drop a NaN size, which would pass a plain "<= 0" test.
    if (!(width > 0) || !(height > 0)) return;
    ui::UiQuad q;
    q.rect = {x, y, width, height};
    q.color = colour;
    out.push_back(q);
}

void Dot(std::vector<ui::UiQuad>& out, ui::Vec2 at, float size, const Color& colour) {
    Box(out, at.x - size * 0.5f, at.y - size * 0.5f, size, size, colour);
}

void Stroke(std::vector<ui::UiQuad>& out, ui::Vec2 from, ui::Vec2 to, float thickness, const Color& colour) {
    if (!(thickness > 0)) return;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Length 10 at thickness 2 gives 10 steps and so 11 squares, each overlapping the next by
    // half. At least one step keeps the division below valid when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(0.5f, thickness * 0.5f))));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Dot(out, {from.x + dx * t, from.y + dy * t}, thickness, colour);
    }
}

void FillPolygon(std::vector<ui::UiQuad>& out, const std::vector<ui::Vec2>& points, const Color& colour, float step) {
    if (points.size() < 3 || !(step > 0)) return;
    float lo = points[0].y, hi = points[0].y;
    for (const ui::Vec2& p : points) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    std::vector<float> crossings;
    for (float y = lo; y < hi; y += step) {
        const float mid = y + step * 0.5f;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ui::Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // An end exactly on the line counts as below it, so a vertex between two edges is not
            // counted twice. Horizontal edges are skipped too, which keeps the divisor below from
            // being zero.
            if ((a.y <= mid) == (b.y <= mid)) continue;
            crossings.push_back(a.x + (mid - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            Box(out, crossings[i], y, crossings[i + 1] - crossings[i], std::min(step, hi - y), colour);
    }
}

}  // namespace ChartPainter
