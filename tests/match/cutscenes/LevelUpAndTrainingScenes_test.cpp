// The level-up and training cut-scenes' scenes as the resource controller
// loads them, with an app that notes what it was asked: the training drill
// started on the scene's own component for its card, the match quality and
// the completion callback after it, its end at the timeline's end; the
// level-up of an owned player (a goalkeeper, who wears number 2 in
// outfield kit), one celebration, the skip ending it without a flow step;
// and a level-up for a player the user does not own, which starts nothing.
#include "app/account/CustomerDataController.h"
#include "app/assets/ResourceController.h"
#include "app/core/SceneController.h"
#include "app/data/StaticData.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "match/cutscenes/PlayerLevelUpSceneLoader.h"
#include "match/cutscenes/TrainingCutSceneLoader.h"
#include "platform/Resources.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/FreshStaticData.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"
#include "support/TempDataFolder.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using GVX::ResourceController;
using GVX::CardConstants::TrainingCardID;
using Quality = GVX::SceneController::QualitySetting;

struct LevelUpAndTraining : testsupport::ManualFrames {
    TempDataFolder data;
    std::shared_ptr<MenuCutSceneApp> app = std::make_shared<MenuCutSceneApp>();
    GVX::SceneController* scenes = nullptr;

    LevelUpAndTraining() {
        MenuCutSceneApp::Install(app);
        GVX::UiLayoutTypes::Register();
        GVX::RegisterPlayerLevelUpSceneTypes();
        GVX::RegisterTrainingCutSceneTypes();
        ResetStaticData();
        scenes = GameObject::Create(GVX::SceneController::ObjectName)->AddComponent<GVX::SceneController>();
        scenes->currentQuality = Quality::MENU;
        // The level-up scene: its skip button and loader object. The
        // training scene holds the cut-scene's component itself.
        SceneManager::RegisterScene(ResourceController::PlayerLevelUpScene, [](Scene&) {
            GameObject::Create("SkipButton")->AddComponent<ui::Button>();
            GameObject::Create("PlayerLevelUpSceneLoader")->AddComponent<GVX::PlayerLevelUpSceneLoader>();
        });
        SceneManager::RegisterScene(ResourceController::TrainingCutScene, [](Scene&) {
            GameObject::Create("TrainingCutSceneLoader")->AddComponent<GVX::TrainingCutSceneLoader>();
            Object::Instantiate(Resources::Load(GVX::TrainingCutSceneLoader::Resource));
        });
    }
    ~LevelUpAndTraining() override {
        MenuCutSceneApp::Install(nullptr);
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
    }

    // The user owns player 7, a goalkeeper.
    static void OwnGoalkeeper() {
        GVX::PlayerData record;
        record.PlayerID = 7;
        record.PlayerDataID = 507;
        record.Position = 1;
        GVX::StaticData::PlayerDataDict[7] = record;
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata", {{"GVX_Players", {{"7", {{"PlayerID", 7}, {"PlayerDataID", 507}, {"CardType", 4}}}}}}}});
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

TEST_F(LevelUpAndTraining, TheTrainingDrillPlaysTheScenesOwnCutSceneThenTheCallbackAndEndsWithItsTimeline) {
    int called = 0;
    Quality qualityAtCallback = Quality::MENU;
    ResourceController::LoadTrainingCutScene(TrainingCardID::TrainingGK3, [&] {
        ++called;
        qualityAtCallback = scenes->currentQuality;
    });
    frames(3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(qualityAtCallback, Quality::MATCH);
    EXPECT_FALSE(scenes->forcedQuality);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), ResourceController::TrainingCutScene);
    auto* training = loader<GVX::TrainingCutSceneLoader>();
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->trainingCardID, TrainingCardID::TrainingGK3);
    GVX::TrainingCutScene* scene = training->cutscene();
    ASSERT_NE(scene, nullptr) << "the scene's own training component, started";
    EXPECT_EQ(scene->gameObject()->name, "TrainingCutScene");
    EXPECT_EQ(scene->gameObject()->scene()->name(), ResourceController::TrainingCutScene);
    // The goalkeeping drill: child 2 of "TrainingAnimations" alone.
    ASSERT_EQ(scene->trackAssets.size(), 5u);
    for (std::size_t i = 0; i < scene->trackAssets.size(); ++i) EXPECT_EQ(scene->trackAssets[i]->muted, i != 2) << i;
    const std::shared_ptr<TimelineTrack> chosen = scene->animationTrack;
    ASSERT_EQ(chosen, scene->trackAssets[2]);
    EXPECT_EQ(count("cut-scene started"), 1);
    EXPECT_EQ(count("cut-scene ended"), 0);

    // The shipped timeline runs 4 s.
    frames(100);
    EXPECT_TRUE(chosen->muted);
    EXPECT_EQ(count("cut-scene ended"), 1);
    EXPECT_EQ(count("unload " + ResourceController::TrainingCutScene), 1);
    EXPECT_EQ(loader<GVX::TrainingCutScene>(), nullptr) << "the cut-scene's object is gone";
    EXPECT_EQ(called, 1);
}

TEST_F(LevelUpAndTraining, TheLevelUpShowsTheOwnedPlayerAsNumberTwoWithOneCelebrationAndItsSkipEndsItWithoutAFlowStep) {
    OwnGoalkeeper();
    ResourceController::LoadPlayerLevelUpScene(7);
    frames(3);
    auto* levelUp = loader<GVX::PlayerLevelUpSceneLoader>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->playerID, 7);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), ResourceController::PlayerLevelUpScene);
    GVX::PlayerLevelUpScene* scene = levelUp->cutscene();
    ASSERT_NE(scene, nullptr) << "the cut-scene of " << GVX::PlayerLevelUpSceneLoader::Resource;
    EXPECT_EQ(scene->gameObject()->name, "PlayerLevelUpPrefab");
    EXPECT_EQ(scene->gameObject()->scene()->name(), ResourceController::PlayerLevelUpScene);
    ASSERT_TRUE(scene->showcasePlayer);
    EXPECT_EQ(scene->showcasePlayer->PlayerID, 7);
    EXPECT_EQ(scene->playerSceneModels.size(), 1u);
    ASSERT_TRUE(scene->playerCard);
    EXPECT_EQ(scene->playerCard->transform()->parent()->gameObject(), scene->playerCardCanvas.get());
    // The goalkeeper in outfield kit with number 2.
    EXPECT_EQ(count("dress player 7 number 2"), 1);
    // One of the four celebrations plays.
    int unmuted = 0;
    for (const auto& track : scene->director->playableAsset->rootTracks) unmuted += track->muted ? 0 : 1;
    EXPECT_EQ(unmuted, 1);
    ASSERT_TRUE(levelUp->skipAnimationButton);
    EXPECT_FALSE(levelUp->skipAnimationButton->gameObject()->activeSelf()) << "the app shows it";
    for (const char* asked : {"spinner hidden", "skip shown", "cut-scene started", "main screen hidden"})
        EXPECT_EQ(count(asked), 1) << asked;

    levelUp->skipAnimationButton->onClick.Invoke();
    frames(3);
    for (const char* asked : {"cut-scene ended", "unload PlayerLevelUpScene", "main screen shown"})
        EXPECT_EQ(count(asked), 1) << asked;
    // The timeline's own end after the skip ends nothing twice.
    frames(100);
    EXPECT_EQ(count("cut-scene ended"), 1);
    EXPECT_EQ(count("flow step"), 0);
}

TEST_F(LevelUpAndTraining, ALevelUpForAPlayerTheUserDoesNotOwnStartsNothingAndLeavesTheMenusAsTheyWere) {
    OwnGoalkeeper();
    ErrorLog errors;
    ResourceController::LoadPlayerLevelUpScene(99);
    frames(3);
    EXPECT_TRUE(errors.mentions("owns no player 99")) << ::testing::PrintToString(errors.lines);
    auto* levelUp = loader<GVX::PlayerLevelUpSceneLoader>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->cutscene(), nullptr);
    EXPECT_EQ(count("cut-scene started"), 0);
    EXPECT_EQ(count("main screen hidden"), 0);
    EXPECT_EQ(count("unload PlayerLevelUpScene"), 1);
    EXPECT_EQ(Object::FindObjectOfType<GVX::PlayerLevelUpScene>(true), nullptr) << "no cut-scene object is left";
}

}  // namespace
