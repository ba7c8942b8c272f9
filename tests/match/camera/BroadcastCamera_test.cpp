// The broadcast camera's rules on a state set by hand: the kick-off and
// half-time pose, the heights and zoom distances by situation, the corner
// memory of the last 5 s, the hover over the user's goal, the bounds of a
// camera point, the throw-in near the user's corner, the focal point held
// off the pitch, the orbit during an interaction pause, the hold after one,
// and its request of the interaction camera outside replays.
#include "app/core/GVXController.h"
#include "match/camera/CameraOptionsDebug.h"
#include "match/camera/PassCamera.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/interaction/InteractionPause.h"
#include "support/CameraRigScene.h"

#include <cmath>
#include <string>
#include <tuple>

namespace {

using testsupport::CameraRigScene;
using ME::TeamID;

struct BroadcastCameraTest : CameraRigScene {
    ME::cMatch match;
    ME::Ref<ME::cState> shown = ME::makeRef<ME::cState>();
    MatchCamera2* broadcast = nullptr;
    ME::InteractionPause pause;
    BroadcastCameraTest() {
        match.stateHistory.push_back(ME::makeRef<ME::cState>());  // the first entry is never examined
        scene->frame.match = &match;
        scene->frame.shown = shown.get();
        scene->frame.time = 100.0f;
        broadcast = MatchCamera2::Instance();
        // Frames run the cameras; the broadcast camera's own frames are asked for by hand.
        broadcast->SetEnabled(false);
        pause.position = ME::makeRef<ME::v3d>(20.0f, 0.0f, 0.0f);
        pause.endPosition = ME::makeRef<ME::v3d>(30.0f, 0.0f, 0.0f);
    }
    ~BroadcastCameraTest() override { GVX::GVXController::launchTutorial = false; }
    void play(int state, TeamID inPlay) {
        shown->engineState = state;
        shown->teamInPlay = inPlay;
    }
    void ballAt(const Vector3& p) { ballObject->transform()->SetPosition(p); }
    // A state of the history, some seconds before the display time.
    void history(int state, TeamID inPlay, float ago) {
        auto s = ME::makeRef<ME::cState>();
        s->engineState = state;
        s->teamInPlay = inPlay;
        s->time = scene->frame.time - ago;
        match.stateHistory.push_back(s);
    }
    void step() {
        broadcast->SetEnabled(true);
        frame();
        broadcast->SetEnabled(false);
    }
    void startPause(float aimYaw = 90.0f) {
        swipe->pause = &pause;
        scene->interactionSide = TeamID::HOME;
        PassCamera::Instance()->SetUpCameraPath(pause, {0, aimYaw, 0}, 145.0f);
    }
};

TEST_F(BroadcastCameraTest, KickOffAndHalfTimeLookAtTheCentreFromTheUsersEnd) {
    for (const auto& [state, inPlay, distance] : {std::tuple{101, TeamID::HOME, 18.0f}, {218, TeamID::AWAY, 23.0f},
                                                   {251, TeamID::HOME, 18.0f}}) {
        play(state, inPlay);
        step();
        const Vector3 p = broadcast->transform()->position();
        EXPECT_NEAR(p.x, -distance, 1e-4f) << state;
        EXPECT_NEAR(p.y, 15.0f, 1e-4f) << state;
        EXPECT_NEAR(p.z, 0.0f, 1e-4f) << state;
        EXPECT_NEAR(Vector3::Dot(broadcast->transform()->forward(), (-p).normalized()), 1.0f, 1e-5f);
    }
    // The match outro too; the user playing away sits at the other end.
    play(0, TeamID::AWAY);
    scene->outro = true;
    scene->user = TeamID::AWAY;
    step();
    EXPECT_NEAR(broadcast->transform()->position().x, 18.0f, 1e-4f);
}

TEST_F(BroadcastCameraTest, HeightsAndZoomDistancesBySituation) {
    struct Case {
        int state;
        TeamID inPlay;
        float height, zoom;
        const char* label;
    };
    for (const Case& c : {Case{104, TeamID::HOME, 11, 18, "1"}, Case{9, TeamID::AWAY, 15, 18, "1"},
                          Case{8, TeamID::HOME, 11, 18, "4"}, Case{60, TeamID::AWAY, 15, 23, "3"},
                          Case{0, TeamID::HOME, 15, 18, "4"}, Case{0, TeamID::AWAY, 15, 23, "3"}}) {
        play(c.state, c.inPlay);
        broadcast->refreshWereWeInCorner = true;
        EXPECT_EQ(broadcast->GetHeightForCamera(), c.height) << c.state;
        EXPECT_EQ(broadcast->GetCameraZoomDistance(), c.zoom) << c.state;
        EXPECT_EQ(broadcast->DistFromFocal, c.label) << c.state;
    }
    // A pass arc over the opposition goal during a pause.
    play(0, TeamID::HOME);
    pause.position = ME::makeRef<ME::v3d>(30.0f, 0.0f, 0.0f);
    startPause();
    EXPECT_EQ(broadcast->GetHeightForCamera(), CameraOptionsDebug::ShotHeightFromPlayerVal);
    EXPECT_EQ(broadcast->GetCameraZoomDistance(), CameraOptionsDebug::ShotZoomVal);
    EXPECT_EQ(broadcast->DistFromFocal, "2");
}

TEST_F(BroadcastCameraTest, TheCornerMemoryLastsFiveSecondsAfterTheUsersCorner) {
    play(0, TeamID::HOME);
    history(104, TeamID::HOME, 3.0f);
    EXPECT_TRUE(broadcast->WereWeInCornerInLastWhile());
    // Worked out once a frame: a change is seen after the next refresh.
    match.stateHistory.resize(1);
    EXPECT_TRUE(broadcast->WereWeInCornerInLastWhile());
    broadcast->refreshWereWeInCorner = true;
    EXPECT_FALSE(broadcast->WereWeInCornerInLastWhile());
    for (const auto& [state, inPlay, ago, memory] :
         {std::tuple{9, TeamID::HOME, 4.9f, true}, {104, TeamID::HOME, 5.0f, false}, {104, TeamID::AWAY, 2.0f, false},
          {104, TeamID::HOME, -1.0f, false}}) {
        match.stateHistory.resize(1);
        history(state, inPlay, ago);
        broadcast->refreshWereWeInCorner = true;
        EXPECT_EQ(broadcast->WereWeInCornerInLastWhile(), memory) << state << " " << ago;
    }
    // Not while the corner is on display, nor with the other side in play.
    match.stateHistory.resize(1);
    history(104, TeamID::HOME, 2.0f);
    play(104, TeamID::HOME);
    broadcast->refreshWereWeInCorner = true;
    EXPECT_FALSE(broadcast->WereWeInCornerInLastWhile());
    // The first entry is never examined.
    match.stateHistory.clear();
    history(104, TeamID::HOME, 2.0f);
    play(0, TeamID::HOME);
    broadcast->refreshWereWeInCorner = true;
    EXPECT_FALSE(broadcast->WereWeInCornerInLastWhile());
}

TEST_F(BroadcastCameraTest, TheCameraHoversOverTheUsersGoalWhenTheBallNearsIt) {
    ballAt({-22, 0, 0});  // 30 m from the user's goal
    play(0, TeamID::AWAY);
    EXPECT_EQ(broadcast->GetPositionForCamera(), Vector3(-55.6f, 15, 0));
    EXPECT_EQ(broadcast->Position, "2");
    play(0, TeamID::HOME);
    broadcast->GetPositionForCamera();
    EXPECT_NE(broadcast->Position, "2");
    ballAt({-48, 0, 0});
    broadcast->GetPositionForCamera();
    EXPECT_EQ(broadcast->Position, "2");
    CameraOptionsDebug::HoverOverGoal = false;
    broadcast->GetPositionForCamera();
    EXPECT_NE(broadcast->Position, "2");
    CameraOptionsDebug::HoverOverGoal = true;
}

TEST_F(BroadcastCameraTest, CameraPointsStayWithinTheirBounds) {
    // The user playing home: the own half lies at x <= 0.
    EXPECT_EQ(broadcast->LimitVectorToBounds({60, 5, 50}).x, 49.0f);
    EXPECT_EQ(broadcast->LimitVectorToBounds({60, 5, 50}).z, 40.0f);
    EXPECT_EQ(broadcast->LimitVectorToBounds({-60, 5, 0}).x, -52.0f);
    scene->user = TeamID::AWAY;  // now at x >= 0
    EXPECT_EQ(broadcast->LimitVectorToBounds({-60, 5, 0}).x, -60.0f);
    play(102, TeamID::AWAY);
    EXPECT_EQ(broadcast->LimitVectorToBounds({0, 5, -50}).z, -42.0f);
    // The ball in the own half near and beyond the goal line.
    scene->user = TeamID::HOME;
    play(0, TeamID::HOME);
    struct Case {
        float x;
        const char* label;
    };
    broadcast->transform()->SetPosition({1, 2, 3});
    for (const Case& c : {Case{-52.2f, "6"}, Case{-53, "5"}, Case{-40, "6.5"}}) {
        ballAt({c.x, 0, 20});
        const Vector3 p = broadcast->GetPositionForCamera();
        EXPECT_EQ(broadcast->Position, c.label) << c.x;
        const std::string label = c.label;
        if (label == "5") {
            EXPECT_EQ(p, Vector3(1, 2, 3));
        } else if (label == "6.5") {
            EXPECT_EQ(p, Vector3(c.x - 18, 15, 20));
        } else {
            EXPECT_EQ(p.x, -52.0f);
        }
    }
}

TEST_F(BroadcastCameraTest, AThrowInNearTheUsersCornerAndAFocalPointHeldOffThePitch) {
    play(7, TeamID::AWAY);
    ballAt({-48, 0, 37});
    const Vector3 expected = Vector3(-48, 0, 37) + (Vector3(-52, 0, 0) - Vector3(-48, 0, 37)) * 0.7f + Vector3(0, 15, 0);
    EXPECT_NEAR((broadcast->GetPositionForCamera() - expected).magnitude(), 0.0f, 1e-4f);
    // The ball beyond x 54 before the out-of-play state: the previous focal
    // point, limited to x -39..39.
    play(0, TeamID::HOME);
    ballAt({55, 0, 0});
    broadcast->prevFocalPoint = {45, 0, 3};
    EXPECT_EQ(broadcast->GetFocalPoint(), Vector3(39, 0, 3));
    EXPECT_EQ(broadcast->Focal, "12");
    play(100, TeamID::HOME);
    EXPECT_EQ(broadcast->GetFocalPoint(), Vector3(45, 0, 3));
    EXPECT_EQ(broadcast->Focal, "1");
    // Without a match everything holds.
    scene->frame.match = nullptr;
    play(0, TeamID::HOME);
    EXPECT_EQ(broadcast->GetFocalPoint(), Vector3(45, 0, 3));
}

TEST_F(BroadcastCameraTest, DuringAPauseTheOrbitTurnsTheCameraAboutTheBallOutsideTheTutorial) {
    play(0, TeamID::HOME);
    ballAt({20, 0, 0});
    startPause(0.0f);  // aiming across, no goal in the arc
    step();
    EXPECT_EQ(broadcast->Focal, "6");
    EXPECT_TRUE(broadcast->wasInInteractionLastFrame);
    const Vector3 p0 = broadcast->transform()->position();
    swipe->orbit = 40.0f;
    step();
    const Vector3 a = broadcast->targetPos;
    const float t = 5.0f / 30.0f;
    const Vector3 unrotated = Vector3::Lerp(p0, a, t);
    EXPECT_GT((broadcast->transform()->position() - unrotated).magnitude(), 0.1f);
    EXPECT_NEAR(broadcast->currentAngle, -40.0f, 1e-4f);
    // In the guided tutorial the unrotated point.
    GVX::GVXController::launchTutorial = true;
    const Vector3 p1 = broadcast->transform()->position();
    swipe->orbit = 80.0f;
    step();
    EXPECT_NEAR((broadcast->transform()->position() - Vector3::Lerp(p1, broadcast->targetPos, t)).magnitude(), 0.0f, 1e-4f);
    GVX::GVXController::launchTutorial = false;
    // The pause ends: the point and the focal point hold until 1 s after the next state's time.
    shown->nextStateTime = 101.0f;
    swipe->pause = nullptr;
    step();
    EXPECT_EQ(broadcast->timeToWaitToStartMovement, 102.0f);
    const Vector3 held = broadcast->transform()->position();
    ballAt({-10, 0, 5});
    step();
    EXPECT_EQ(broadcast->Focal, "1");
    EXPECT_EQ(broadcast->Position, "1");
    EXPECT_NEAR((broadcast->transform()->position() - held).magnitude(), 0.0f, 1e-4f);
    scene->frame.time = 102.5f;
    step();
    EXPECT_EQ(broadcast->Focal, "11");
}

TEST_F(BroadcastCameraTest, OutsideReplaysItKeepsTheInteractionCameraOnTheVisualBall) {
    controller->AwakenCameras(0);
    play(0, TeamID::HOME);
    step();
    EXPECT_EQ(controller->currentCamType, CameraTypes::INTERACTION);
    EXPECT_EQ(camera(CameraTypes::INTERACTION)->target.get(), ballObject->transform());
    controller->SwitchToCamera(CameraTypes::REPLAY_CROWD, false);
    scene->frame.replayPhase = 1;
    step();
    EXPECT_TRUE(broadcast->inReplay);
    EXPECT_EQ(controller->currentCamType, CameraTypes::REPLAY_CROWD);
    scene->frame.replayPhase = 0;
    controller->SetCameraBehaviour(CameraTypes::REPLAY_CROWD, CameraBehaviour::STATIC, nullptr, false);
    step();
    EXPECT_FALSE(broadcast->inReplay);
    EXPECT_EQ(controller->currentCamType, CameraTypes::INTERACTION);
    // A snap request lives one frame outside the tutorial.
    broadcast->SnapCameraToLookTarget();
    step();
    EXPECT_FALSE(broadcast->snapRotationAndPosition);
    EXPECT_TRUE(MatchCamera2::IsPointOnPitch({52.5f, 0, -39.5f}));
    EXPECT_FALSE(MatchCamera2::IsPointOnPitch({52.6f, 0, 0}));
    EXPECT_EQ(MatchCamera2::GetOppositionTeam(), TeamID::AWAY);
}

}  // namespace
