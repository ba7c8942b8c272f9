// One rendered frame of a player's model, read from his modelFrame record.
#include "support/PitchScene.h"
#include "support/ScriptedAnimatorView.h"

#include "me/flow/SeController.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRot.h"
#include "me/player/cPlayerAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PlayerFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller.frameDeltaTime = kFrame;
        controller.animatorView = &animator;
        sc.m->setController(&controller);
        sc.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = sc.player(TeamID::HOME, 7);
        sc.place(p, 0.0f, 0.0f);
    }
    void TearDown() override { sc.m->setController(nullptr); }

    // The player shown at (x, y) moving at (vx, vy), facing the angle.
    void show(float x, float y, float vx, float vy, float facing) {
        p->livePosition = makeRef<v3d>(x, y, 0.0f);
        p->liveVelocity = makeRef<v3d>(vx, vy, 0.0f);
        p->rot = makeRef<cRot>(facing, 0.0f, 0.0f, 0.0f);
        p->UpdateSpeedAndRotation(scene::kStateTime + 0.1f, kFrame);
    }

    PitchScene sc;
    SeController controller;
    animtest::ScriptedAnimatorView animator;
    cPlayer* p = nullptr;
};

}  // namespace

TEST_F(PlayerFrameTest, ModelStandsWherePlayerIsInsideTheWalls) {
    p->collisionInfo.offset = makeRef<v3d>(0.5f, -0.25f, 0.0f);
    show(10.0f, 20.0f, 0.0f, 0.0f, 0.0f);
    const ModelFrame& f = p->modelFrame;
    EXPECT_TRUE(f.placed);
    // Scene x is pitch x, scene z is -y; the collision push is added.
    EXPECT_FLOAT_EQ(f.position.x, 10.5f);
    EXPECT_FLOAT_EQ(f.position.y, 0.0f);
    EXPECT_FLOAT_EQ(f.position.z, -19.75f);

    // Off the pitch he stays inside the stadium, except when the teams leave it.
    p->collisionInfo.offset = makeRef<v3d>();
    show(90.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.position.x, 55.7f);
    sc.m->engineState = engineStates::HALF_END_DEPART;
    show(90.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.position.x, 90.0f);

    // Before the first kick-off the model waits under the pitch.
    sc.m->time = 0.0f;
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.position.y, -100.0f);
}

TEST_F(PlayerFrameTest, SpeedAndStrafeInTheModelsOwnAxes) {
    struct Case {
        const char* what;
        float vx, vy, facing;
        float speed, strafe;
    } cases[] = {
        {"running ahead", 6.0f, 0.0f, 1.5707964f, 6.0f, 0.0f},
        {"flat out, capped", 12.0f, 0.0f, 1.5707964f, 10.0f, 0.0f},
        {"backing off, capped", -5.0f, 0.0f, 1.5707964f, -3.8f, 0.0f},
        {"stepping to his right", 0.0f, 2.0f, 1.5707964f, 0.0f, 2.0f},
        {"shuffling left fast, capped", 0.0f, -6.0f, 1.5707964f, 0.0f, -4.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(0.0f, 0.0f, c.vx, c.vy, c.facing);
        EXPECT_NEAR(p->modelFrame.Parameter("Speed"), c.speed, 1e-4f);
        EXPECT_NEAR(p->modelFrame.Parameter("Strafe"), c.strafe, 1e-4f);
        EXPECT_NEAR(p->modelFrame.pivotEuler.y, 90.0f, 1e-3f);
    }
    // The same speeds again are not written again.
    show(0.0f, 0.0f, 0.0f, -6.0f, 1.5707964f);
    EXPECT_FALSE(p->modelFrame.WroteThisFrame("Speed"));
    EXPECT_FALSE(p->modelFrame.WroteThisFrame("Strafe"));
    // The animator plays at the match's pace: a match step of two frames is double speed.
    p->UpdateSpeedAndRotation(scene::kStateTime + 0.1f, 2.0f * kFrame);
    EXPECT_FLOAT_EQ(p->modelFrame.animatorSpeed, 2.0f);
}

TEST_F(PlayerFrameTest, UpperBodyLayersFadeWithTheirTransitions) {
    using Layer = ModelAnimatorView::LayerState;
    struct Case {
        const char* what;
        Layer layer;
        float weight;
    } cases[] = {
        {"no transition", Layer{}, 1.0f},
        {"fading in from an Off state", Layer{true, false, false, 0.25f}, 0.25f},
        {"fading out to an Off state", Layer{false, true, false, 0.25f}, 0.75f},
        {"resting in an Off state", Layer{true, false, false, 0.0f}, 0.0f},
        {"transition time out of range", Layer{false, false, false, 1.5f}, 0.0f},
    };
    p->layerValues = {{1, 1.0f}, {2, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator.layers[1] = c.layer;
        animator.layers[2] = c.layer;
        show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(p->modelFrame.layerWeights.at(1), c.weight);
        EXPECT_FLOAT_EQ(p->modelFrame.layerWeights.at(2), c.weight * 0.5f);  // the layer's factor
    }
    // A celebrating player's second layer is held at his celebration weight.
    animator.layers.clear();
    p->celebrationRole = cPlayer::CelebrateRole::SCORER;
    p->celebrationLayerWeight = 0.0f;
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.layerWeights.at(1), 1.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.layerWeights.at(2), 0.0f);
    // The base layer's "NoIK" tag switches the head's solver off.
    animator.layers[0] = Layer{false, false, true, 0.0f};
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(p->modelFrame.ikOff);
}

TEST_F(PlayerFrameTest, KeeperGetsReadyForASpotKickWhileHeStands) {
    p = sc.player(TeamID::HOME, 1);
    sc.place(p, -50.0f, 0.0f);
    sc.m->engineState = engineStates::PENALTY_PREPARE;
    sc.m->teamInPlay = TeamID::AWAY;
    for (int frame = 0; frame < 30; ++frame) show(-50.0f, 0.0f, 0.0f, 0.0f, 1.5707964f);
    const float last = p->modelFrame.layerWeights.at(6);
    EXPECT_GT(last, 0.9f);
    EXPECT_LE(last, 1.0f);
    // His own side's kick: nothing to get ready for.
    sc.m->teamInPlay = TeamID::HOME;
    for (int frame = 0; frame < 30; ++frame) show(-50.0f, 0.0f, 0.0f, 0.0f, 1.5707964f);
    EXPECT_LT(p->modelFrame.layerWeights.at(6), 0.1f);
    // An Off state on the layer holds it at 0.
    sc.m->teamInPlay = TeamID::AWAY;
    animator.layers[6] = ModelAnimatorView::LayerState{true, false, false, 0.0f};
    show(-50.0f, 0.0f, 0.0f, 0.0f, 1.5707964f);
    EXPECT_FLOAT_EQ(p->modelFrame.layerWeights.at(6), 0.0f);
}

TEST_F(PlayerFrameTest, JumpingHeaderRaisesThePivotAndTheHeadWatchesTheBall) {
    PlayerAnimationData::ClipData clip;
    clip.animName = PlayerAnimationData::AnimationName::Jump_Header;
    clip.contactPoint.contactPos = Vector3(0.0f, 1.8f, 0.4f);
    p->currentClipData = &clip;
    p->currPlayingAction = true;
    p->currentPlayerAction = makeRef<cPlayerAnimation>(PlayerAnimation::NONE, scene::kStateTime);
    p->currentPlayerAction->contactPos = makeRef<v3d>(3.0f, 0.0f, 2.6f);
    animator.rootHeight = 0.5f;
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(p->modelFrame.pivotOffset.y, (2.6f - 1.8f) * 0.5f, 1e-5f);
    // Once the header is over the pivot comes down again.
    p->currPlayingAction = false;
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->modelFrame.pivotOffset.y, 0.0f);
    p->currentClipData = nullptr;

    // The ball half a metre away is close; a head-look target of its own wins.
    sc.stageBall(makeRef<v3d>(0.5f, 0.5f, 0.0f));
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->distanceToBall, 0.5f);
    EXPECT_TRUE(p->isCloseToBall);
    animator.headLookTarget = makeRef<v3d>(10.0f, 0.0f, 3.0f);
    show(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p->lookTargetPos->vz, 0.0f);
    EXPECT_FALSE(p->isCloseToBall);
}

// Nothing of a frame reaches the simulation: no draw, no run, no rotation changes.
TEST_F(PlayerFrameTest, AFrameChangesNothingTheMatchSimulates) {
    p->rot = makeRef<cRot>(0.3f, 0.0f, 0.0f, 0.0f);
    Ref<cRot> before = p->rot;
    const int seed = sc.seed();
    const int sections = p->newRun->sectionsCount();
    p->liveVelocity = makeRef<v3d>(2.0f, 0.0f, 0.0f);
    for (int i = 0; i < 5; ++i) {
        p->livePosition = makeRef<v3d>(3.0f + 0.1f * static_cast<float>(i), 4.0f, 0.0f);
        p->UpdateSpeedAndRotation(scene::kStateTime + 0.1f * static_cast<float>(i), kFrame);
    }
    EXPECT_EQ(sc.seed(), seed);
    EXPECT_EQ(p->rot.get(), before.get());
    EXPECT_FLOAT_EQ(p->rot->angle(0.0f), 0.3f);
    EXPECT_EQ(p->newRun->sectionsCount(), sections);
    EXPECT_NEAR(p->GetPlayerCurrentSpeed(), 0.1f / kFrame, 1e-2f);  // the model moved 0.1 m in the frame
}
