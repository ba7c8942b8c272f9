/*
 * A plain value type whose operators work component by component and leave rounding to float.
 * Equality is exact, so two positions that differ by a rounding error are unequal.
 */
#pragma once
// A two-float vector: screen positions and deltas in pixels.
#include <cmath>

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }

    // The Euclidean length: (3, 4) gives 5.
    float magnitude() const { return std::sqrt(x * x + y * y); }
};
