#pragma once
// The scene's rotation quaternion (x, y, z, w), identity (0, 0, 0, 1).
#include "platform/Vector3.h"

#include <cmath>

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Rotation of `degrees` about `axis`.
    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 n = axis.normalized();
        float half = degrees * 0.5f * 0.017453292f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    // Z, then X, then Y rotation (degrees), the scene's Euler order.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        Quaternion qx = AngleAxis(xDeg, Vector3::right());
        Quaternion qy = AngleAxis(yDeg, Vector3::up());
        Quaternion qz = AngleAxis(zDeg, Vector3::forward());
        return qy * qx * qz;
    }

    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0.0f) return identity();
        return {-x / n, -y / n, -z / n, w / n};
    }

    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y,
                w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x,
                w * b.w - x * b.x - y * b.y - z * b.z};
    }

    Vector3 operator*(const Vector3& v) const {
        // v' = q v q*, expanded.
        float tx = 2.0f * (y * v.z - z * v.y);
        float ty = 2.0f * (z * v.x - x * v.z);
        float tz = 2.0f * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty),
                v.y + w * ty + (z * tx - x * tz),
                v.z + w * tz + (x * ty - y * tx)};
    }

    constexpr bool operator==(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
};
