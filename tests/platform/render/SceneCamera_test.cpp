// The camera component: it follows its object's world pose, takes a lens
// from a callback and is in the render scene exactly while enabled.
#include "platform/FrameLoop.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SceneCameraTest, FollowsItsObjectAndJoinsTheSceneWhileEnabled) {
    FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
    render::RenderScene scene;
    GameObject* rig = GameObject::Create("CameraRig");
    GameObject* go = GameObject::Create("Camera", rig->transform());
    auto* cam = go->AddComponent<render::SceneCamera>();
    auto inScene = [&] {
        return std::count(scene.cameras().begin(), scene.cameras().end(), &cam->camera);
    };
    EXPECT_EQ(inScene(), 0);
    cam->SetScene(&scene);
    EXPECT_EQ(inScene(), 1);
    // The parent moves; the camera follows once the frame has run.
    rig->transform()->SetPosition({0, 20, -60});
    go->transform()->SetLocalPosition({5, 0, 0});
    go->transform()->SetRotation(Quaternion::Euler(15, 0, 0));
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(cam->camera.position, (Vector3{5, 20, -60}));
    EXPECT_NEAR(Quaternion::Dot(cam->camera.rotation, Quaternion::Euler(15, 0, 0)), 1.0f, 1e-5f);
    std::function<void(float)> lens = [cam](float fov) { cam->SetFieldOfView(fov); };
    lens(40.0f);
    EXPECT_EQ(cam->camera.fieldOfView, 40.0f);
    cam->SetEnabled(false);
    EXPECT_EQ(inScene(), 0);
    cam->SetEnabled(true);
    EXPECT_EQ(inScene(), 1);
    rig->SetActive(false);
    EXPECT_EQ(inScene(), 0);
    rig->SetActive(true);
    Object::Destroy(rig);
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(scene.cameras().size(), 0u);
    FrameLoop::Instance().Reset();
}

}  // namespace
