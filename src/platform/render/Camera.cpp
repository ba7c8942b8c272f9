/*
 * Derives view and projection matrices from the camera's pose and lens on each call, so changed
 * fields take effect at once with nothing to refresh. World points pass through eye and clip space
 * to viewport and then screen coordinates; the way back casts a ray through the viewport point and
 * walks along it. Both directions share the pixel rectangle, which also supplies the aspect when
 * none is set.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace render {

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (forward.sqrMagnitude() <= 0.0f) return Quaternion::identity();
    const Vector3 f = forward.normalized();
    Vector3 r = Vector3::Cross(up, f);
    // An up parallel to forward leaves no sideways direction to normalise. World up takes its
    // place, or world right when forward itself is nearly vertical.
    if (r.sqrMagnitude() <= 1e-12f) r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f);
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times the quaternion component it solves first, and the
    // choice keeps s well above zero. A half turn about y has trace -1 and takes the m11 branch: s
    // = 4, y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

void Camera::SetSurfaceSize(int width, int height) {
    // At least one pixel, so a minimised window cannot give an empty surface.
    surfaceWidth_ = std::max(1, width);
    surfaceHeight_ = std::max(1, height);
}

ViewportRect Camera::pixelRect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(surfaceWidth_);
    const float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(surfaceHeight_);
    // The normalised rectangle clipped to the target.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    // Clipping shortens the rectangle: x 0.5 and width 1 on 1280 pixels cover 640 from x = 640.
    // One wholly outside gets size 0.
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Zero stands for no override, so a ratio that is not positive counts as unset.
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const ViewportRect p = pixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(position, rotation, Vector3::one()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Undoes cameraToWorldMatrix step by step in reverse order; the z flip is its own inverse. The
    // two must change together.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(rotation.inverse()) * Matrix4x4::Translate(-position);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (hasProjectionOverride_) return projectionOverride_;
    if (orthographic) {
        // The size is half the height: 5 at aspect 2 shows 20 by 10 world units.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
    // A point in the plane of a perspective camera has w = 0; dividing by 1 instead keeps the
    // result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Eye space looks along -z, so the negated z is positive in front and negative behind. Callers
    // check it before trusting x and y, which a perspective divide mirrors for points behind.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const ViewportRect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const ViewportRect p = pixelRect();
    // An empty rectangle yields 0 instead of a division by zero.
    return {p.width > 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height > 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // The point at distance z in front of the camera along the ray through v.
    const Ray ray = ViewportPointToRay(v);
    if (orthographic) return ray.GetPoint(v.z);
    // v.z is depth along forward, not length along the ray, so it is divided by the cosine between
    // them: at 60 degrees off axis, depth 10 lies 20 units along.
    const float along = Vector3::Dot(ray.direction, forward());
    return ray.GetPoint(along > 0.0f ? v.z / along : v.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Matrix4x4 inv = projectionMatrix().inverse();
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    // Unprojects the same viewport position at clip depths -1 and 1, the near and far planes;
    // their difference gives the direction for either kind of lens. v.z plays no part.
    const Vector3 nearEye = inv.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 farEye = inv.MultiplyPoint({nx, ny, 1.0f});
    const Vector3 nearWorld = toWorld.MultiplyPoint3x4(nearEye);
    const Vector3 farWorld = toWorld.MultiplyPoint3x4(farEye);
    Ray ray;
    ray.direction = (farWorld - nearWorld).normalized();
    // Perspective rays start at the camera; orthographic ones on the near plane.
    ray.origin = orthographic ? nearWorld - ray.direction * nearClipPlane : position;
    return ray;
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

// A target at the camera's own position gives a zero forward and so resets the rotation to
// identity.
void Camera::LookAt(const Vector3& target, const Vector3& up) { rotation = LookRotation(target - position, up); }

}  // namespace render
