#pragma once
// A camera of the presentation model: where a picture is taken from (a world
// pose), its lens (vertical field of view or orthographic size, near and far
// planes), the part of its target it covers (a normalised viewport rectangle)
// and what it draws (clearing, culling mask, depth order, an optional render
// target and the overlay cameras stacked above it). It converts between
// world, viewport and screen points and gives the ray through a screen point.
//
// The scene's axes: x right, y up, z forward. A camera looks along its own
// forward (rotation * +z); its view matrix maps that to the -z axis of the
// graphics API's camera space. Screen points are pixels from the bottom-left
// corner of the target; viewport points are 0 to 1 over the camera's
// rectangle; both carry in z the distance in front of the camera.
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Ray.h"
#include "platform/render/ViewportRect.h"

#include <cstdint>
#include <vector>

namespace render {

class RenderTarget;

class Camera {
public:
    enum class ClearFlags { Color, Depth, Nothing };

    // Pose in the world.
    Vector3 position;
    Quaternion rotation;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    ViewportRect rect;
    // Cameras draw from the lowest depth up; a higher one draws over a lower.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Color;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Bit i set: renderers on layer i are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool enabled = true;
    // Drawn into this target instead of the window, when set (not owned).
    RenderTarget* targetTexture = nullptr;
    // Overlay cameras drawn right after this one into its target, in list
    // order, over its picture and with their depth cleared (not owned).
    std::vector<Camera*> cameraStack;

    // The size in pixels of the surface the camera draws to when it has no
    // target texture; the window sets it every frame.
    void SetSurfaceSize(int width, int height);
    int surfaceWidth() const { return surfaceWidth_; }
    int surfaceHeight() const { return surfaceHeight_; }

    // Width over height of the camera's pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // The pixel rectangle the camera covers of its target.
    ViewportRect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 forward() const { return rotation * Vector3::forward(); }
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // The lens's projection, or the one set in its place until reset.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) {
        projectionOverride_ = m;
        hasProjectionOverride_ = true;
    }
    void ResetProjectionMatrix() { hasProjectionOverride_ = false; }
    // Projection times view: world points to clip space.
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Turns the camera to look at a point, with `up` as near its up as can be.
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

private:
    int surfaceWidth_ = 1280;
    int surfaceHeight_ = 720;
    float aspectOverride_ = 0.0f;
    Matrix4x4 projectionOverride_;
    bool hasProjectionOverride_ = false;
};

// The rotation whose forward is `forward` and whose up is as near `up` as
// can be (identity for a zero forward).
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());

}  // namespace render
