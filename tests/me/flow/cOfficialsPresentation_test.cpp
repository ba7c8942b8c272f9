// One rendered frame of the officials' models, read from their modelFrame records.
#include "support/PitchScene.h"
#include "support/ScriptedAnimatorView.h"

#include "me/flow/SeController.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class OfficialsFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller.frameDeltaTime = kFrame;
        controller.animatorView = &animator;
        sc.m->setController(&controller);
        sc.m->engineState = engineStates::PLAYER_IN_CONTROL;
        sc.m->engineStateInfo = makeRef<cStateInfo>();
        live = scene::kStateTime;
    }
    void TearDown() override { sc.m->setController(nullptr); }

    // The official at (x, y) at the state's start, moving at (vx, vy).
    static void stage(cPerson* o, float x, float y, float vx = 0.0f, float vy = 0.0f) {
        const float t0 = scene::kStateTime - 1.0f;
        Ref<v3d> pos = makeRef<v3d>(x - vx, y - vy, 0.0f);
        o->newRun = makeRef<cNewRun>(pos, t0);
        o->newRun->sections.clear();
        o->newRun->sections.push_back(makeRef<cRunSection>(t0, pos, makeRef<v3d>(vx, vy, 0.0f), makeRef<v3d>()));
        o->newRun->stop = scene::kStateTime + 10.0f;
    }
    // n frames of the referee (the linesman and the physio alike), the viewer's clock moving on.
    template <class Step>
    void frames(int n, Step step) {
        for (int i = 0; i < n; ++i) {
            step(live, std::max(0.0f, live - sc.m->time));
            live += kFrame * controller.timeScale;
        }
    }
    void refereeFrames(int n) {
        frames(n, [&](float t, float interval) { sc.m->referee->UpdateSpeedAndRotation(t, interval); });
    }

    PitchScene sc;
    SeController controller;
    animtest::ScriptedAnimatorView animator;
    float live = 0.0f;
};

}  // namespace

TEST_F(OfficialsFrameTest, RefereeWatchesTheBallStandingAndHisWayRunning) {
    cReferee& ref = *sc.m->referee;
    sc.stageBall(makeRef<v3d>(30.0f, 0.0f, 0.0f));
    stage(&ref, 10.0f, 0.0f);
    ref.posThisFrame = controller.pitchToScreen(makeRef<v3d>(10.0f, 0.0f, 0.0f), false);  // shown there already
    refereeFrames(40);
    EXPECT_NEAR(ref.rotationThisFrame, 90.0f, 1e-3f);  // the ball lies along +x
    EXPECT_NEAR(ref.rotation, 90.0f, 0.5f);             // and the model has turned to it
    EXPECT_NEAR(ref.modelFrame.pivotEuler.y, ref.rotation, 1e-5f);
    EXPECT_FALSE(ref.modelFrame.WroteThisFrame("Speed"));  // standing: the smoothed speed stays 0
    EXPECT_FLOAT_EQ(ref.modelFrame.layerWeights.at(3), 1.0f);
    EXPECT_TRUE(ref.modelFrame.placed);
    EXPECT_FLOAT_EQ(ref.modelFrame.position.x, 10.0f);

    // Running at 7 m/s towards -y he faces his way, and his speed goes to the animator.
    stage(&ref, 10.0f, 0.0f, 0.0f, -7.0f);
    refereeFrames(60);
    EXPECT_NEAR(ref.rotationThisFrame, 0.0f, 1e-3f);
    EXPECT_NEAR(ref.modelFrame.Parameter("Speed"), 7.0f, 0.1f);
    EXPECT_NEAR(ref.modelFrame.Parameter("PlaybackSpeed"), ref.CalculatePlayerBlendTreePlaybackSpeed(7.0f), 0.02f);
    EXPECT_NEAR(ref.modelFrame.Parameter("Strafe"), 0.0f, 0.05f);

    // A layer in an Off state is switched off.
    animator.layers[3] = ModelAnimatorView::LayerState{true, false, false, 0.0f};
    refereeFrames(1);
    EXPECT_FLOAT_EQ(ref.modelFrame.layerWeights.at(3), 0.0f);
}

TEST_F(OfficialsFrameTest, PausedClockKeepsVelocityAndFacing) {
    cReferee& ref = *sc.m->referee;
    stage(&ref, 0.0f, 0.0f, 6.0f, 0.0f);
    refereeFrames(20);
    const Vector3 velocity = ref.velocityThisFrame;
    const float facing = ref.rotation;
    controller.timeScale = 0.0f;
    stage(&ref, 0.0f, 0.0f, 0.0f, 6.0f);  // whatever the engine says now
    refereeFrames(5);
    EXPECT_EQ(ref.velocityThisFrame, velocity);
    EXPECT_FLOAT_EQ(ref.rotation, facing);
    EXPECT_FLOAT_EQ(ref.modelFrame.animatorSpeed, 0.0f);
}

TEST_F(OfficialsFrameTest, CardsAndInjuriesTurnOfficialsToTheirPlayer) {
    cReferee& ref = *sc.m->referee;
    cPhysio& physio = *sc.m->physio;
    cPlayer* hurt = sc.player(TeamID::AWAY, 6);
    sc.place(hurt, 20.0f, 10.0f);
    stage(&ref, 20.0f, 0.0f);
    stage(&physio, 20.0f, 20.0f);
    sc.m->engineStateInfo->setTeam("team", TeamID::AWAY);
    sc.m->engineStateInfo->set("playerNum", hurt->playerNum);

    sc.m->engineState = engineStates::CARD_DECISION;
    refereeFrames(1);
    EXPECT_NEAR(ref.rotationThisFrame, 180.0f, 1e-3f);  // he stands towards +y
    EXPECT_TRUE(ref.lookingAtPlayer);
    EXPECT_EQ(ref.modelFrame.lookKind, ModelFrame::LookTarget::REFEREE);
    EXPECT_EQ(ref.modelFrame.lookAt, hurt);

    sc.m->engineState = engineStates::INJURY_PHYSIO_ASSESS;
    frames(1, [&](float t, float i) { physio.UpdateSpeedAndRotation(t, i); });
    EXPECT_NEAR(physio.rotationThisFrame, 0.0f, 1e-3f);  // from +y he faces -y
    EXPECT_FLOAT_EQ(physio.modelFrame.layerWeights.at(5), 1.0f);

    // A player no longer in the side: facing 0, for both.
    sc.m->engineStateInfo->set("playerNum", 99);
    refereeFrames(1);
    frames(1, [&](float t, float i) { physio.UpdateSpeedAndRotation(t, i); });
    EXPECT_FLOAT_EQ(ref.rotationThisFrame, 0.0f);
    EXPECT_FLOAT_EQ(physio.rotationThisFrame, 0.0f);

    // Back in play the referee's head goes back to the ball, once.
    sc.m->engineState = engineStates::PLAYER_IN_CONTROL;
    refereeFrames(1);
    EXPECT_FALSE(ref.lookingAtPlayer);
    EXPECT_EQ(ref.modelFrame.lookKind, ModelFrame::LookTarget::BALL);
    EXPECT_TRUE(ref.modelFrame.lookChangedThisFrame);
    refereeFrames(1);
    EXPECT_FALSE(ref.modelFrame.lookChangedThisFrame);
}

TEST_F(OfficialsFrameTest, LinesmanStandingFacesThePitch) {
    cLinesman& lines = *sc.m->linesmen[0];
    struct Case {
        float y;
        float degrees;
    } cases[] = {{40.5f, 0.0f}, {-40.5f, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        stage(&lines, 10.0f, c.y);
        frames(3, [&](float t, float i) { lines.UpdateSpeedAndRotation(t, kFrame, i); });
        EXPECT_NEAR(lines.rotationThisFrame, c.degrees, 1e-3f);
        EXPECT_FLOAT_EQ(lines.modelFrame.layerWeights.at(4), 1.0f);
        EXPECT_NEAR(lines.modelFrame.Parameter("Speed"), 0.0f, 1e-4f);
        EXPECT_TRUE(lines.modelFrame.WroteThisFrame("Speed"));  // every frame, unsmoothed
    }
}

TEST_F(OfficialsFrameTest, ModelPlacementBeforeKickOffAndWithoutAModel) {
    cReferee& ref = *sc.m->referee;
    stage(&ref, 5.0f, -5.0f);
    sc.m->time = 0.0f;
    refereeFrames(1);
    EXPECT_FLOAT_EQ(ref.modelFrame.position.y, -100.0f);
    EXPECT_FLOAT_EQ(ref.modelFrame.position.z, 5.0f);

    // Without a model nothing is placed, the facing still follows.
    animator.hasModel = false;
    ref.modelFrame = ModelFrame{};
    refereeFrames(3);
    EXPECT_FALSE(ref.modelFrame.placed);
    EXPECT_TRUE(ref.modelFrame.layerWeights.empty());
    EXPECT_FLOAT_EQ(ref.localRot.y, ref.rotation);
}
