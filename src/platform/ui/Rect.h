#pragma once
// An axis-aligned rectangle of the UI toolkit: a corner (the lowest X and Y)
// and a size, in canvas units with Y up.
#include <algorithm>

#include "platform/ui/Vec2.h"

namespace ui {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside on the low side and outside on the high side,
    // so two rectangles that touch never both take a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    static constexpr Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    // The overlap of two rectangles; an empty rectangle when they are apart.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float lx = std::max(a.xMin(), b.xMin()), ly = std::max(a.yMin(), b.yMin());
        float hx = std::min(a.xMax(), b.xMax()), hy = std::min(a.yMax(), b.yMax());
        return {lx, ly, std::max(0.0f, hx - lx), std::max(0.0f, hy - ly)};
    }
};

}  // namespace ui
