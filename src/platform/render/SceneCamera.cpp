/*
 * Ties the camera's membership of a render scene to the component's enabled state, with joined_
 * recording whether it was added.
 */
#include "platform/render/SceneCamera.h"

#include "platform/render/RenderScene.h"
#include "platform/scene/Transform.h"

namespace render {

void SceneCamera::SetScene(RenderScene* scene) {
    // Must leave the old scene before its pointer is overwritten.
    if (joined_ && scene_) scene_->Remove(&camera);
    joined_ = false;
    scene_ = scene;
    if (scene_ && isActiveAndEnabled()) {
        scene_->Add(&camera);
        joined_ = true;
    }
}

void SceneCamera::SyncPose() {
    if (!transform()) return;
    camera.position = transform()->position();
    camera.rotation = transform()->rotation();
}

void SceneCamera::OnEnable() {
    // The pose is copied first, so the camera never joins with a stale one.
    SyncPose();
    if (scene_ && !joined_) {
        scene_->Add(&camera);
        joined_ = true;
    }
}

void SceneCamera::OnDisable() {
    if (scene_ && joined_) scene_->Remove(&camera);
    joined_ = false;
}

}  // namespace render
