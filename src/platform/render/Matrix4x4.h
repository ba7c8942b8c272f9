#pragma once
// A 4x4 float matrix of the presentation model, stored column by column (the
// order the graphics API takes): transforms of renderers and bones, camera
// views and projections, skinning bind poses. Points are column vectors:
// `a * b` applies b first.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/Vector4.h"

#include <array>

namespace render {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    // Scale, then rotate, then move.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Clip-space projections with depth from -1 (near) to 1 (far), for a
    // camera space that looks down its -z axis.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& operator()(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float operator()(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(const Vector4& v) const;
    // A point with the projective divide (for projections).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point of an affine transform (no divide).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // A direction: no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    Matrix4x4 transpose() const;
    // The inverse; the zero matrix for a singular one.
    Matrix4x4 inverse() const;

    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace render
