#include "match/camera/CameraViewportOffsetter.h"

#include "platform/render/Matrix4x4.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"

namespace {

// One axis of the rectangle: its start and size, and the sign the
// projection moves by so that the picture keeps its place on the screen.
void Axis(float offset, float& start, float& size, float& sign) {
    if (offset >= 0.0f) {
        start = 0.0f;
        size = 1.0f - offset;
        sign = -1.0f;
    } else {
        start = -offset;
        size = 1.0f + offset;
        sign = 1.0f;
    }
    if (size == 0.0f) size = 0.001f;
}

}  // namespace

void CameraViewportOffsetter::Awake() { camera = gameObject()->GetComponent<render::SceneCamera>(); }

void CameraViewportOffsetter::UpdateViewport() {
    render::SceneCamera* c = camera.get();
    if (!c) return;
    render::ViewportRect rect;
    float sx = 0.0f, sy = 0.0f;
    Axis(viewportOffset.x, rect.x, rect.width, sx);
    Axis(viewportOffset.y, rect.y, rect.height, sy);
    c->camera.rect = render::ViewportRect{};
    c->camera.ResetProjectionMatrix();
    const render::Matrix4x4 p = c->camera.projectionMatrix();
    c->camera.rect = rect;
    const float w = rect.width, h = rect.height;
    const render::Matrix4x4 m = render::Matrix4x4::Translate({sx * (1.0f - 1.0f / w), sy * (1.0f - 1.0f / h), 0.0f}) *
                                render::Matrix4x4::Scale({1.0f / w, 1.0f / h, 1.0f});
    c->camera.SetProjectionMatrix(m * p);
}
