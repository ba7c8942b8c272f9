// The networking root scene's client component: the first load into the
// game, with the release of unused assets as its follow-up.
#include "net/ClientServer.h"

#include "app/assets/ResourceController.h"
#include "platform/RuntimeFixture.h"
#include "platform/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GVX::ResourceController;

// Both callbacks append to one list, each entry naming the scene active at that moment, so a
// single comparison checks the order of the steps and where each ran.
class ClientServerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        SceneManager::RegisterScene(ResourceController::MainScene, [](Scene&) { GameObject::Create("MainRoot"); });
        // The component is created by the scene's builder, so a test starts it by loading the
        // scene and running frames, not by calling it.
        SceneManager::RegisterScene(ResourceController::NetworkingRootScene, [](Scene&) {
            GameObject::Create("ClientServer")->AddComponent<QuillonSpace::ClientServer>();
        });
        ResourceController::hooks.launchLoadingScreen = [this] { note("launch loading screen"); };
        Resources::SetUnloadListener([this] { note("unused assets let go"); });
    }
    void TearDown() override {
        // The listener and the hook capture this fixture, so both are cleared here; left in place,
        // they could call into a destroyed object during a later test.
        Resources::SetUnloadListener(nullptr);
        ResourceController::hooks = {};
        RuntimeTest::TearDown();
    }
    void note(const std::string& what) {
        // With no active scene the entry ends in "none" instead of dereferencing null.
        const Scene* active = SceneManager::GetActiveScene();
        steps.push_back(what + " in " + (active ? active->name() : std::string("none")));
    }
    std::vector<std::string> steps;
};

TEST_F(ClientServerTest, TheAssetsAreLetGoBeforeTheMainSceneIsActiveAndTheLaunchLoadingScreenShows) {
    SceneManager::LoadScene(ResourceController::NetworkingRootScene);
    for (int i = 0; i < 5; ++i) Frame();
    // Comparing the whole list also fails if either step runs twice within the five frames.
    EXPECT_EQ(steps, (std::vector<std::string>{"unused assets let go in " + ResourceController::NetworkingRootScene,
                                               "launch loading screen in " + ResourceController::MainScene}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), ResourceController::MainScene);
    // The root scene and its component are gone; the main scene stays.
    EXPECT_EQ(SceneManager::GetSceneByName(ResourceController::NetworkingRootScene), nullptr);
    EXPECT_EQ(GameObject::Find("ClientServer"), nullptr);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
