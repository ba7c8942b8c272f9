// The look-at and flag-arm IK of match persons: the weights by what the
// player does, the linesman's flag hand, the look target's change rule.
#include "match/markers/IKControl.h"
#include "me/player/cPlayer.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "platform/scene/GameObject.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The person is nested as root, Pivot, Anim, RightShoulder and rightArm. The look solver and the
// control share the Anim object, while the limb solver sits on the arm.
struct Person : testsupport::ManualFrames {
    GameObject* ball = nullptr;
    GameObject* root = nullptr;
    GameObject* pivot = nullptr;
    LookAtIK* look = nullptr;
    LimbIK* arm = nullptr;
    Transform* flagHand = nullptr;
    IKControl* ik = nullptr;
    ME::cPlayer player;
    // Read through the link's callback at the time of the call, so a test can change it between
    // frames.
    bool lookState = true;

    Person() {
        // Static, so a value left by an earlier test would stop the control's step here; the
        // destructor clears it too.
        IKControl::matchQuitting = false;
        ball = GameObject::Create("BallLookTarget");
        root = GameObject::Create("PlayerModelHome3");
        pivot = GameObject::Create("Pivot", root->transform());
        GameObject* anim = GameObject::Create("Anim", pivot->transform());
        look = anim->AddComponent<LookAtIK>();
        GameObject* shoulder = GameObject::Create("RightShoulder", anim->transform());
        // SetupIKController gets the shoulder but not this transform. The target is expected to be
        // found under the shoulder by this name, so the name has to come from the constant.
        flagHand = GameObject::Create(IKControl::FLAG_HAND_TARGET, shoulder->transform())->transform();
        GameObject* rightArm = GameObject::Create("rightArm", shoulder->transform());
        arm = rightArm->AddComponent<LimbIK>();
        ik = anim->AddComponent<IKControl>();
        IKControl::SceneLink link;
        link.ballLookTarget = ball->transform();
        link.isValidPlayerLookState = [this] { return lookState; };
        ik->SetupIKController({anim, pivot->transform(), rightArm->transform(), shoulder->transform()}, link);
        ik->SetPlayerReference(&player);
    }
    ~Person() override { IKControl::matchQuitting = false; }
    // Tells three outcomes apart: 0 means the step switched looking off, a positive weight means
    // it is on, and -1 means the step never wrote the weight.
    float lookWeightAfterAFrame() {
        look->weight = -1.0f;  // shows whether the step wrote it
        frame();
        return look->weight;
    }
};

// Set-up leaves the solvers disabled but already aimed, so a person who has not yet had a frame is
// not bent by either of them.
TEST_F(Person, SetUpSwitchesBothSolversOffAndAimsAtTheBall) {
    EXPECT_TRUE(ik->setupComplete);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(arm->enabled());
    EXPECT_EQ(look->target.get(), ball->transform());
    EXPECT_EQ(ik->flagHandLockTarget.get(), flagHand);
    EXPECT_EQ(ik->lookTarget(), IKControl::IKLookTarget::BALL);
}

// One condition is enough to bring the weight from 0.8 down to 0, so each is tried alone on an
// otherwise plain player.
TEST_F(Person, AFootballerLooksAroundOnlyWhenNothingHoldsHisHead) {
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.8f);
    struct Case {
        const char* what;
        std::function<void(Person&)> set;
    };
    // The conditions come from several places: the control's own flags, the player's fields, the
    // link's callback and, for the one in the air, the pivot's local height of 0.3.
    const Case cases[] = {
        {"on the ball", [](Person& p) { p.ik->onBall = true; }},
        {"holding the ball", [](Person& p) { p.player.isHoldingBall = true; }},
        {"upset", [](Person& p) { p.player.isUpset = true; }},
        {"sent off", [](Person& p) { p.player.isSentOff = true; }},
        {"clapping", [](Person& p) { p.ik->isClapping = true; }},
        {"a state without looks", [](Person& p) { p.lookState = false; }},
        {"in the air", [](Person& p) { p.pivot->transform()->SetLocalPosition({0, 0.3f, 0}); }},
        {"close to the ball", [](Person& p) { p.player.isCloseToBall = true; }},
        {"sliding", [](Person& p) { p.ik->isSliding = true; }},
        {"IK off", [](Person& p) { p.player.isIKOff = true; }},
        {"celebrating as the scorer",
         [](Person& p) { p.player.celebrationRole = ME::cPlayer::CelebrateRole::SCORER; }},
    };
    for (const Case& c : cases) {
        Person& p = *this;
        c.set(p);
        EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.0f) << c.what;
        // Back to plain.
        ik->onBall = ik->isClapping = ik->isSliding = false;
        // All the conditions are undone by hand because the same person serves the whole table.
        // The 0.8 expected afterwards proves that nothing leaks into the next case and that a zero
        // weight is not sticky.
        player.isHoldingBall = player.isUpset = player.isSentOff = player.isCloseToBall = player.isIKOff = false;
        player.celebrationRole = ME::cPlayer::CelebrateRole::NONE;
        lookState = true;
        pivot->transform()->SetLocalPosition({0, 0, 0});
        EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.8f) << "after " << c.what;
    }
    // A background celebrator may look around.
    player.celebrationRole = ME::cPlayer::CelebrateRole::BACKGROUND;
    // The celebration role matters, not the fact of celebrating: SCORER gave 0 in the table,
    // BACKGROUND keeps 0.8.
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.8f);
}

// The ball is the target from set-up on, so a keeper starts with weight 0. A target of another
// kind raises it to 0.8, and isLookingAtBall follows.
TEST_F(Person, AKeeperLooksAroundOnlyWhenNotLookingAtTheBall) {
    ik->isGoalkeeper = true;
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.0f);
    EXPECT_TRUE(ik->isLookingAtBall);
    GameObject* referee = GameObject::Create("RefereeModel");
    ik->SetLookTarget(IKControl::IKLookTarget::REFEREE, referee->transform());
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.8f);
    EXPECT_FALSE(ik->isLookingAtBall);
}

// SetLookTarget compares the kind, not the transform. To aim at a second marker, a caller has to
// pass through another kind first.
TEST_F(Person, ALookTargetOfTheKindAlreadySetIsIgnored) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    ik->SetLookTarget(IKControl::IKLookTarget::MARKER, a->transform());
    ik->SetLookTarget(IKControl::IKLookTarget::MARKER, b->transform());
    EXPECT_EQ(look->target.get(), a->transform());
    ik->SetLookTarget(IKControl::IKLookTarget::BALL, ball->transform());
    EXPECT_EQ(look->target.get(), ball->transform());
    // Also the ball kind: a second call with another transform changes nothing.
    ik->SetLookTarget(IKControl::IKLookTarget::BALL, b->transform());
    EXPECT_EQ(look->target.get(), ball->transform());
}

// The arm solver ties the hand to the flag target, and isFlagging is read again in the frame, so
// the lock comes and goes without a new set-up.
TEST_F(Person, ALinesmansHandHoldsTheFlagExceptWhileHeSignals) {
    ik->isLinesman = true;
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 1.0f);
    EXPECT_TRUE(arm->enabled());
    EXPECT_EQ(arm->target.get(), flagHand);
    EXPECT_TRUE(ik->isFlagHandLocked);

    ik->isFlagging = true;
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), -1.0f);  // the look weight is left as it is
    EXPECT_FALSE(arm->enabled());
    EXPECT_FALSE(ik->isFlagHandLocked);

    ik->isFlagging = false;
    frame();
    EXPECT_TRUE(arm->enabled());
    EXPECT_TRUE(ik->isFlagHandLocked);
}

TEST_F(Person, TheRefereeLooksAtEightTenths) {
    ik->isReferee = true;
    // The same flag brings a footballer's weight to 0, so 0.8 here shows that the referee takes
    // another branch.
    ik->onBall = true;  // not consulted for officials
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), 0.8f);
}

TEST_F(Person, NothingRunsWhileTheMatchClosesOrBeforeSetUp) {
    IKControl::matchQuitting = true;
    EXPECT_FLOAT_EQ(lookWeightAfterAFrame(), -1.0f);
    // Cleared before the second half, so that the idle result there comes from the absent set-up
    // and not from the closing match.
    IKControl::matchQuitting = false;

    GameObject* other = GameObject::Create("NeverSetUp");
    IKControl* lone = other->AddComponent<IKControl>();
    // A linesman who is set up locks his flag hand in his first frame, which makes the flag a
    // visible sign of whether the step ran.
    lone->isLinesman = true;
    frame();
    EXPECT_FALSE(lone->isFlagHandLocked);
}

}  // namespace
