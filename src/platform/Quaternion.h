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

    Quaternion normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n <= 1e-12f) return identity();
        return {x / n, y / n, z / n, w / n};
    }

    // The rotation that turns the forward axis onto `forward` and keeps the
    // up axis as close to `up` as it can. A zero forward gives identity; an
    // up parallel to forward falls back to another up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up()) {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) return identity();
        Vector3 r = Vector3::Cross(up, f).normalized();
        if (r.sqrMagnitude() == 0.0f) {
            r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f).normalized();
        }
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix with columns r, u, f, to a quaternion.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    // The Euler angles (degrees, each 0 ... 360) that Euler turns back into
    // this rotation.
    Vector3 eulerAngles() const {
        const float toDeg = 57.29577951f;
        float m12 = 2.0f * (y * z - w * x);
        float ex, ey, ez;
        if (std::fabs(m12) < 0.999999f) {
            ex = std::asin(-m12);
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        } else {
            // Looking straight up or down: the roll folds into the heading.
            ex = m12 < 0.0f ? 1.5707963f : -1.5707963f;
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            ez = 0.0f;
        }
        auto wrap = [](float deg) {
            deg = std::fmod(deg, 360.0f);
            return deg < 0.0f ? deg + 360.0f : deg;
        };
        return {wrap(ex * toDeg), wrap(ey * toDeg), wrap(ez * toDeg)};
    }

    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(Dot(a.normalized(), b.normalized()));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * 57.29577951f;
    }

    // Spherical interpolation along the shorter arc; t clamped to 0 ... 1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        Quaternion e = b;
        float cosom = Dot(a, b);
        if (cosom < 0.0f) {
            cosom = -cosom;
            e = {-b.x, -b.y, -b.z, -b.w};
        }
        float s0 = 1.0f - t, s1 = t;
        if (cosom < 0.9995f) {
            float omega = std::acos(cosom);
            float sinom = std::sin(omega);
            s0 = std::sin((1.0f - t) * omega) / sinom;
            s1 = std::sin(t * omega) / sinom;
        }
        return Quaternion{s0 * a.x + s1 * e.x, s0 * a.y + s1 * e.y, s0 * a.z + s1 * e.z, s0 * a.w + s1 * e.w}
            .normalized();
    }

    constexpr bool operator==(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }
};
