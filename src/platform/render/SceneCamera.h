#pragma once
// A camera as a scene component: it owns a render::Camera, keeps it at its
// object's world pose (copied in the late update and whenever asked, so a
// virtual-camera brain that moves the object in its own late update is
// followed at the latest when the frame is drawn) and puts it in a render
// scene while it is enabled. `SetFieldOfView` is what a camera brain's
// lens callback (`applyFieldOfView`) is bound to.
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace render {

class RenderScene;

class SceneCamera : public Component {
public:
    Camera camera;

    // The render scene it joins while enabled (not owned); set it before
    // the component is enabled, or it joins when set.
    void SetScene(RenderScene* scene);
    RenderScene* scene() const { return scene_; }

    // Copies the object's world position and rotation into the camera.
    void SyncPose();
    void SetFieldOfView(float degrees) { camera.fieldOfView = degrees; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { SyncPose(); }

private:
    RenderScene* scene_ = nullptr;
    bool joined_ = false;
};

}  // namespace render
