// The division cut-scenes' scenes as the resource controller loads them: the
// loader object found in the freshly loaded scene, the skip button hidden
// until the timeline plays, the shipped cut-scene started with the user's
// people dressed, the skip ending it with the flow step completed once;
// a cut-scene that cannot start gives up as if it had ended, a scene
// without its loader is unloaded again, and the top division's panel.
#include "app/assets/ResourceController.h"
#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/DivisionSceneLoaders.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ManualFrames.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using GVX::ResourceController;

struct DivisionSceneLoaders : testsupport::ManualFrames {
    TempDataFolder data;
    std::shared_ptr<MenuCutSceneApp> app = std::make_shared<MenuCutSceneApp>();

    DivisionSceneLoaders() {
        MenuCutSceneApp::Install(app);
        GVX::RegisterDivisionCutSceneTypes();
        // The scenes as their content holds them: the overlay canvas with the
        // crests (the title's in its panels), the skip button, the loader.
        SceneManager::RegisterScene("PromotedScene", [](Scene&) {
            overlay({"OldDivision", "NewDivision"});
            GameObject::Create("PromotionSceneLoader")->AddComponent<GVX::PromotionSceneLoader>();
        });
        SceneManager::RegisterScene("ChampionshipScene", [](Scene&) {
            GameObject* canvas = overlay({});
            GameObject* normal = GameObject::Create("UIPanel", canvas->transform());
            for (const char* crest : {"OldDivision", "NewDivision"})
                GameObject::Create(crest, normal->transform())->AddComponent<ui::Image>();
            GameObject* top = GameObject::Create("Div1UIPanel", canvas->transform());
            GameObject::Create("DivisionBadge", top->transform())->AddComponent<ui::Image>();
            GameObject::Create("ChampionsText", top->transform())->AddComponent<ui::Text>();
            GameObject::Create("ChampionshipSceneLoader")->AddComponent<GVX::ChampionshipSceneLoader>();
        });
        SceneManager::RegisterScene("RelegatedScene", [](Scene&) { overlay({"OldDivision", "NewDivision"}); });
    }
    ~DivisionSceneLoaders() override { MenuCutSceneApp::Install(nullptr); }

    static GameObject* overlay(const std::vector<std::string>& crests) {
        GameObject* canvas = GameObject::Create("OverlayCutsceneCanvas");
        for (const auto& crest : crests) GameObject::Create(crest, canvas->transform())->AddComponent<ui::Image>();
        GameObject::Create("SkipButton", canvas->transform())->AddComponent<ui::Button>();
        return canvas;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame(0.05);
    }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(app->asked().begin(), app->asked().end(), what));
    }
    template <class T>
    static T* loader() {
        return Object::FindObjectOfType<T>(true);
    }
};

TEST_F(DivisionSceneLoaders, ThePromotionPlaysTheShippedCutSceneAndItsSkipEndsItWithTheFlowStepOnce) {
    ResourceController::LoadPromotedScene();
    frames(3);
    auto* promotion = loader<GVX::PromotionSceneLoader>();
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "PromotedScene");
    ASSERT_NE(promotion->cutscene(), nullptr) << "the cut-scene of CutscenePrefabs/PromotedScene";
    EXPECT_EQ(promotion->cutscene()->gameObject()->name, "PromotedScenePrefab");
    EXPECT_EQ(promotion->cutscene()->gameObject()->scene()->name(), "PromotedScene");
    EXPECT_EQ(promotion->cutscene()->playerSceneModels.size(), 15u);
    EXPECT_TRUE(promotion->oldDivision && promotion->newDivision);
    // Hidden by the loader; the app is asked to show it once the timeline plays.
    ASSERT_TRUE(promotion->skipAnimationButton);
    EXPECT_FALSE(promotion->skipAnimationButton->gameObject()->activeSelf());
    for (const char* asked : {"dress 15", "skip shown", "cut-scene started", "main screen hidden"})
        EXPECT_EQ(count(asked), 1) << asked;
    EXPECT_EQ(count("flow step"), 0);

    promotion->skipAnimationButton->onClick.Invoke();
    frames(3);
    for (const char* asked : {"unload PromotedScene", "main screen shown", "flow step"}) EXPECT_EQ(count(asked), 1) << asked;
    // The timeline's own end after the skip ends nothing twice.
    frames(100);
    EXPECT_EQ(count("flow step"), 1);
}

TEST_F(DivisionSceneLoaders, ALoaderWithoutItsCutSceneGivesUpAndTheFlowGoesOn) {
    data.remove("CutscenePrefabs/PromotedScene");
    ResourceController::LoadPromotedScene();
    frames(3);
    EXPECT_EQ(count("cut-scene started"), 0);
    EXPECT_EQ(count("unload PromotedScene"), 1);
    EXPECT_EQ(count("main screen shown"), 1);
    EXPECT_EQ(count("flow step"), 1);
}

TEST_F(DivisionSceneLoaders, ASceneWithoutItsLoaderIsUnloadedAgain) {
    ResourceController::LoadRelegationScene();
    frames(3);
    EXPECT_EQ(SceneManager::GetSceneByName("RelegatedScene"), nullptr);
    EXPECT_TRUE(app->asked().empty());
}

TEST_F(DivisionSceneLoaders, TheTitleHidesTheOldCrestAndTheTopDivisionsPanelReplacesTheNormalOne) {
    ResourceController::LoadChampionshipScene();
    frames(3);
    auto* title = loader<GVX::ChampionshipSceneLoader>();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->cutscene(), nullptr);
    EXPECT_EQ(title->cutscene()->playerSceneModels.size(), 13u);
    ASSERT_TRUE(title->normalPanel && title->div1Panel && title->oldDiv && title->newDiv);
    EXPECT_TRUE(title->normalPanel->activeSelf());
    EXPECT_FALSE(title->div1Panel->activeSelf());
    EXPECT_FALSE(title->oldDiv->gameObject()->activeSelf());
    EXPECT_TRUE(title->newDiv->gameObject()->activeSelf());

    title->SetupDiv1Champions();
    EXPECT_FALSE(title->normalPanel->activeSelf());
    EXPECT_TRUE(title->div1Panel->activeSelf());
    const auto* text = title->div1Panel->transform()->Find("ChampionsText")->gameObject()->GetComponent<ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text.empty());
    EXPECT_EQ(text->text.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << text->text;
}

}  // namespace
