// The cut-scene director installed into a played match scene with the
// match cameras: the intro takes the picture at the start and the goal
// celebrations after the goals, each hands it back to the match camera
// when its timeline ends, the pitch players are hidden meanwhile, and the
// match itself (its trace hash) stays as the headless runner plays it.
#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/MatchSceneCameraRig.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/cutscenes/MatchSceneCutScenes.h"
#include "platform/render/SceneCamera.h"
#include "support/ControllerScene.h"
#include "support/EnabledMatchCameras.h"
#include "support/CutSceneTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ME;

namespace {

using testsupport::ControllerScene;
using K = CutScenesController::eCutScene;

using testsupport::EnabledCameras;

TEST_F(ControllerScene, TheIntroAndGoalCelebrationsTakeThePictureAndHandItBackAndTheMatchStaysTheRunners) {
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    std::shared_ptr<MatchSceneCameraRig> rig = MatchSceneCameraRig::Install(*controller);
    MatchCameraController* cameras = rig->controller();
    ASSERT_NE(cameras, nullptr);
    std::shared_ptr<MatchSceneCutScenes> cuts = MatchSceneCutScenes::Install(*controller);
    CutScenesController* director = cuts->director();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director, CutScenesController::instance());
    auto links = std::make_shared<testsupport::TemplateLinks<MatchSceneCutSceneLinks>>(controller);
    for (auto [kind, seconds] : {std::pair{K::PrematchLineup, 3.0f}, std::pair{K::GoalCelebration, 2.0f},
                                 std::pair{K::PostMatchWin, 2.0f}, std::pair{K::PostMatchDraw, 2.0f},
                                 std::pair{K::PenaltyShootout, 2.0f}}) {
        const std::string path = CutScenesController::GetCutscenePrefabName(kind);
        links->templates[path] = testsupport::MakeCutSceneTemplate(path, seconds);
    }
    director->links = links;
    controller->presentationSeed = 5u;
    controller->StartSeController();
    // The intro starts with the match: the cut-scene camera has the picture.
    ASSERT_TRUE(director->IsPlaying());
    EXPECT_EQ(director->Current, K::PrematchLineup);
    EXPECT_TRUE(director->PlayingSequence);
    EXPECT_TRUE(director->IntroTriggered());
    EXPECT_TRUE(director->Camera->activeSelf());
    EXPECT_EQ(EnabledCameras(*cameras), 0);
    EXPECT_FALSE(controller->Frame().playersShown);

    std::vector<K> played;  // each cut-scene as it started
    int handedBack = 0;
    bool wasPlaying = true;
    played.push_back(director->Current);
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        const bool playing = director->IsPlaying();
        if (playing && (!wasPlaying || played.empty())) played.push_back(director->Current);
        if (wasPlaying && !playing) {
            // Handed back: one match camera, the cut-scene camera off, the players shown.
            ++handedBack;
            EXPECT_EQ(EnabledCameras(*cameras), 1) << "frame " << n;
            EXPECT_FALSE(director->Camera->activeSelf());
            EXPECT_TRUE(director->PlayersVisible());
        }
        if (playing) {
            EXPECT_TRUE(director->Camera->activeSelf()) << "frame " << n;
        }
        wasPlaying = playing;
    }
    ASSERT_TRUE(controller->matchFinished());
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.front(), K::PrematchLineup);
    EXPECT_GE(std::ranges::count(played, K::GoalCelebration), 1);
    EXPECT_GE(handedBack, 2);
    EXPECT_EQ(std::ranges::count(cuts->asked(), "intro"), 1);
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);

    Object::Destroy(controller->gameObject());
    frame();
    CutScenesController::ClearInstance();
    MatchCameraScene::Install(nullptr);
}

TEST_F(ControllerScene, TheSeamsHalfTimeSceneIsTheDirectorsAndEndsWithItsCallback) {
    // The overlay's half-time screen asks the match scene's cut-scene seam
    // for the half-time scene; with the director installed it plays.
    startMatch(30, 3, 1);
    std::shared_ptr<MatchSceneCameraRig> rig = MatchSceneCameraRig::Install(*controller);
    std::shared_ptr<MatchSceneCutScenes> cuts = MatchSceneCutScenes::Install(*controller);
    CutScenesController* director = cuts->director();
    ASSERT_NE(director, nullptr);
    auto links = std::make_shared<testsupport::TemplateLinks<MatchSceneCutSceneLinks>>(controller);
    for (K kind : {K::PrematchLineup, K::HalfTime}) {
        const std::string path = CutScenesController::GetCutscenePrefabName(kind);
        links->templates[path] = testsupport::MakeCutSceneTemplate(path, 2.0f);
    }
    director->links = links;
    controller->StartSeController();
    cuts->Stop();
    ASSERT_FALSE(director->IsPlaying());

    bool ended = false;
    cuts->StartHalfTime(0.0f, [&] { ended = true; });
    EXPECT_EQ(std::ranges::count(cuts->asked(), "half time"), 1);
    bool played = false;
    for (int n = 0; n < 600 && !ended; ++n) {
        frame();
        if (director->IsPlaying() && director->Current == K::HalfTime) played = true;
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(director->IsPlaying());

    Object::Destroy(controller->gameObject());
    frame();
    CutScenesController::ClearInstance();
    MatchCameraScene::Install(nullptr);
}

}  // namespace
