// The cameras installed into a played match scene: woken once at the
// start, exactly one camera enabled in every frame, the interaction camera
// on the ball outside replays and the replay parts shown through the
// replay cameras the director chose, and the match itself
// (its trace hash) left as the headless runner plays it; when the scene
// closes the cameras are marked quitting.
#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/MatchSceneCameraRig.h"
#include "platform/render/SceneCamera.h"
#include "support/ControllerScene.h"
#include "support/EnabledMatchCameras.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

using testsupport::ControllerScene;

using testsupport::EnabledCameras;

TEST_F(ControllerScene, APlayedMatchIsSeenThroughTheInteractionAndReplayCamerasAndStaysTheRunners) {
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    std::shared_ptr<MatchSceneCameraRig> rig = MatchSceneCameraRig::Install(*controller);
    MatchCameraController* cameras = rig->controller();
    ASSERT_NE(cameras, nullptr);
    controller->presentationSeed = 5u;
    controller->StartSeController();
    ASSERT_EQ(rig->awakenings(), std::vector<int>{controller->cameraMode});
    ASSERT_TRUE(cameras->awake());
    int replayParts = 0, interactionFrames = 0;
    MatchEvent last = controller->currentEvent();
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        ASSERT_EQ(EnabledCameras(*cameras), 1) << "frame " << n;
        ASSERT_NE(cameras->ActiveCamera(), nullptr);
        const MatchEvent now = controller->currentEvent();
        if (now != last && (now == MatchEvent::REPLAY_PART_1 || now == MatchEvent::REPLAY_PART_2)) {
            const int id = now == MatchEvent::REPLAY_PART_1 ? controller->cameraDirector()->replayPart1Camera()
                                                            : controller->cameraDirector()->replayPart2Camera();
            ASSERT_FALSE(rig->requests().empty());
            EXPECT_EQ(static_cast<int>(cameras->currentCamType), rig->requests().back().type) << "replay camera " << id;
            EXPECT_GE(static_cast<int>(cameras->currentCamType), static_cast<int>(CameraTypes::REPLAY_FOLLOW_BALL));
            ++replayParts;
        }
        // Outside replays the broadcast camera keeps the interaction camera on the ball.
        if (controller->currentReplayPhase() == 0 && controller->hasKickedOff()) {
            EXPECT_EQ(cameras->currentCamType, CameraTypes::INTERACTION) << "frame " << n;
            ++interactionFrames;
        }
        last = now;
    }
    EXPECT_GT(interactionFrames, 0);
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_GT(replayParts, 0);
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
    // The match scene closes: the cameras are marked quitting and the controller let go.
    Object::Destroy(controller->gameObject());
    frame();
    EXPECT_EQ(rig->quittings(), 1);
    EXPECT_TRUE(cameras->matchQuitting);
    for (const auto& cam : cameras->cameras) EXPECT_TRUE(cam->matchQuitting);
    EXPECT_EQ(MatchCameraController::instance(), nullptr);
    MatchCameraScene::Install(nullptr);
}

}  // namespace
