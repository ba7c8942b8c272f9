// The menus' camera and audio listener under the persistent "SceneManager"
// object while a match runs: a match started in either role (the match
// played here, the online client's display) switches both off and takes
// the camera out of the menus' backdrop; the way back to the menus switches
// them on again, and the camera draws the backdrop once more.
#include "match/scene/MenuSceneCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "support/OnlineClientScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ME;
using testsupport::OnlineClientScene;

namespace {

struct MenuCamera {
    render::RenderScene backdrop;
    render::SceneCamera* camera = nullptr;
    audio::AudioListener* listener = nullptr;

    // The menus' object as the game makes it.
    MenuCamera() {
        GameObject* manager = GameObject::Create("SceneManager");
        GameObject* anchor = GameObject::Create("CameraAnchor", manager->transform());
        GameObject* object = GameObject::Create("GameCamera", anchor->transform());
        camera = object->AddComponent<render::SceneCamera>();
        listener = object->AddComponent<audio::AudioListener>();
        camera->SetScene(&backdrop);
    }
    ~MenuCamera() {
        if (camera) camera->SetScene(nullptr);
    }
    bool drawsBackdrop() const {
        const auto& cameras = backdrop.BaseCamerasInDrawOrder();
        return std::find(cameras.begin(), cameras.end(), &camera->camera) != cameras.end();
    }
    bool on() const { return camera->enabled() && listener->enabled() && drawsBackdrop(); }
    bool off() const { return !camera->enabled() && !listener->enabled() && !drawsBackdrop(); }
};

}  // namespace

TEST_F(OnlineClientScene, AMatchInEitherRoleSwitchesTheMenuCameraAndListenerOffAndTheWayBackOn) {
    MenuCamera menu;
    ASSERT_TRUE(menu.on());

    // The match played here: off from its start, through its frames.
    ASSERT_NO_FATAL_FAILURE(playServerMatch(7, 40));
    EXPECT_TRUE(menu.off());
    // Back in the menus.
    MenuSceneCamera::SetEnabled(true);
    EXPECT_TRUE(menu.on());

    // An online client's display: off as it starts, and on again after.
    ASSERT_NO_FATAL_FAILURE(startClient(7));
    EXPECT_TRUE(menu.off());
    for (std::size_t i = 0; i < 10 && i < messages.size(); ++i) clientMatch().InsertNewlyReceivedState(messages[i]);
    for (int n = 0; n < 30; ++n) frame(1.0 / 30.0);
    EXPECT_TRUE(menu.off());
    client->LeaveOnlineClient();
    MenuSceneCamera::SetEnabled(true);
    EXPECT_TRUE(menu.on());
}

TEST_F(OnlineClientScene, AMatchWithoutTheMenusObjectStartsAndTheSwitchChangesNothing) {
    // No "SceneManager" (a match outside the game): nothing to find.
    GameObject* other = GameObject::Create("GameCamera");
    auto* camera = other->AddComponent<render::SceneCamera>();
    ASSERT_NO_FATAL_FAILURE(playServerMatch(7, 10));
    EXPECT_TRUE(camera->enabled());
    MenuSceneCamera::SetEnabled(false);
    EXPECT_TRUE(camera->enabled());
}
