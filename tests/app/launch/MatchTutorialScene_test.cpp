// The match-day entry's Tutorial route and the tutorial match scene's
// controller: the route loads "TutorialMatchScene" in place of every other
// scene and sets up its controller, whose continue button leads back to the
// main scene once; a scene without the button (even with one of that name
// kept beside it) says so and stays.
#include "app/launch/MatchDayFlow.h"
#include "app/launch/MatchTutorialController.h"
#include "platform/RuntimeFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace {

using GVX::MatchDayFlow;
using GVX::MatchTutorialController;
using Type = GVX::GVXConstants::MatchType;

class MatchTutorialSceneTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        MatchDayFlow::hooks = {};
        MatchTutorialController::BackInMainScene = [this] { ++backInMain; };
        SceneManager::RegisterScene("GVXMainScene", [](Scene&) { GameObject::Create("MainRoot"); });
        SceneManager::LoadScene("GVXMainScene");
    }
    void TearDown() override {
        MatchTutorialController::BackInMainScene = nullptr;
        MatchDayFlow::hooks = {};
        RuntimeTest::TearDown();
    }
    // The scene's content: the controller's object and, when asked for, its button.
    static void registerScene(bool withButton) {
        SceneManager::RegisterScene(MatchTutorialController::SceneName, [withButton](Scene&) {
            GameObject::Create(MatchTutorialController::ObjectName)->AddComponent<MatchTutorialController>();
            if (withButton) GameObject::Create(MatchTutorialController::ContinueButtonName)->AddComponent<ui::Button>();
        });
    }
    static MatchTutorialController* controller() {
        GameObject* o = GameObject::Find(MatchTutorialController::ObjectName);
        return o ? o->GetComponent<MatchTutorialController>() : nullptr;
    }
    static std::string activeScene() {
        const Scene* s = SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    int backInMain = 0;
};

TEST_F(MatchTutorialSceneTest, TheTutorialRouteLoadsTheSceneAloneAndItsContinueLeadsBackToTheMainSceneOnce) {
    registerScene(true);
    // The route goes through the match-day entry as every match does.
    MatchDayFlow::StartMatchFlowForType(Type::Tutorial);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(activeScene(), "TutorialMatchScene");
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr) << "the scene loads in place of the main scene";
    MatchTutorialController* c = controller();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->continueButton) << "InitScene found the continue button";
    ui::PointerEventData press;
    c->continueButton->OnPointerClick(press);
    // A second press while the main scene loads changes nothing.
    c->continueButton->OnPointerClick(press);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(activeScene(), "GVXMainScene");
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find(MatchTutorialController::ObjectName), nullptr);
    EXPECT_EQ(backInMain, 1);
}

TEST_F(MatchTutorialSceneTest, ARouteThatTheLineUpStopsLoadsNothingAndASceneWithoutTheButtonSaysSo) {
    registerScene(false);
    MatchDayFlow::hooks.CheckLineup = [] { return GVX::LineupCheck::InvalidDuplicatePlayer; };
    MatchDayFlow::StartMatchFlowForType(Type::Tutorial);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(activeScene(), "GVXMainScene") << "an invalid line-up starts no match of any type";

    MatchDayFlow::hooks.CheckLineup = [] { return GVX::LineupCheck::Valid; };
    // A button of that name kept beside the scene is not the scene's.
    GameObject* kept = GameObject::Create(MatchTutorialController::ContinueButtonName);
    kept->AddComponent<ui::Button>();
    Object::DontDestroyOnLoad(kept);
    MatchDayFlow::EnterMatchTutorial();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(activeScene(), "TutorialMatchScene");
    ASSERT_NE(controller(), nullptr);
    EXPECT_FALSE(controller()->continueButton);
    EXPECT_EQ(errors, (std::vector<std::string>{"MatchTutorialController - no active ContinueButton in TutorialMatchScene"}));
    EXPECT_EQ(backInMain, 0);
}

}  // namespace
