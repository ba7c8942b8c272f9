// The tutorial's ready-made plans: which actions they hold and in which
// order, where the pass goes and which way the dribble runs.
#include "support/PitchScene.h"

#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlan.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ME;
using scene::PitchScene;

namespace {

std::vector<cAction::Type> kinds(const cPlan& plan) {
    std::vector<cAction::Type> out;
    for (const Ref<cAction>& a : plan.actions) out.push_back(a->type);
    return out;
}

// The kicker on the ball at (x, y) facing `facing`, the receiver at (rx, ry).
struct TutorialKickScene : PitchScene {
    cPlayer* kicker = player(TeamID::HOME, 7);
    cPlayer* receiver = player(TeamID::HOME, 9);

    void stage(float facing, float rx, float ry) {
        place(kicker, 10.0f, 0.0f);
        kicker->rot = makeRef<cRot>(facing, 0.0f, 0.0f, 0.0f);
        place(receiver, rx, ry);
        stageBall(makeRef<v3d>(10.0f, 0.0f, 0.0f));
    }
};

}  // namespace

// A kicker with his back to the receiver turns before he passes; the pass
// goes along the ground at the set-up's pass speeds to the receiver's
// receive point, with the foot the turn chose.
TEST(TutorialKicks, APassTurnsFirstWhenTheKickerMustTurn) {
    TutorialKickScene s;
    s.stage(-1.5707964f, 25.0f, 0.0f);  // the receiver is along +x, the kicker faces -x
    Ref<cPlan> plan = s.kicker->TutPass(nullptr, s.receiver, 0.0f);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::PASS);
    ASSERT_EQ(kinds(*plan), (std::vector<cAction::Type>{cAction::Type::TURN, cAction::Type::PASS}));
    auto* turn = static_cast<cActionTurn*>(plan->actions.front().get());
    auto* pass = static_cast<cActionPass*>(plan->actions.back().get());
    ASSERT_TRUE(turn->turnInfo);
    EXPECT_GE(turn->turnInfo->turn.time, 0.01f);
    // He ends within 60 degrees of the line to the receiver.
    EXPECT_LE(std::fabs(turn->turnInfo->turn.targetAngle - 1.5707964f), 1.0471976f + 1e-5f);
    EXPECT_EQ(pass->foot, turn->turnInfo->foot);
    EXPECT_EQ(pass->receiver, s.receiver);
    EXPECT_TRUE(pass->alongGround);
    EXPECT_FALSE(pass->backpass);
    EXPECT_FALSE(pass->freeKick);
    const cRange& range = s.m->matchSetup->kick.pass;
    EXPECT_EQ(pass->passType.min, range.min);
    EXPECT_EQ(pass->passType.max, range.max);
    ASSERT_TRUE(pass->passPos);
    Ref<v3d> dest = s.receiver->receiveBallPos(makeRef<v3d>(10.0f, 0.0f, 0.0f), range.min, range.max, 0.0f);
    EXPECT_FLOAT_EQ(pass->passPos->vx, dest->vx);
    EXPECT_FLOAT_EQ(pass->passPos->vy, dest->vy);
}

TEST(TutorialKicks, AShotIsOneShotWhateverTheReceiver) {
    TutorialKickScene s;
    for (float ry : {0.0f, 20.0f, -30.0f}) {
        s.stage(-1.5707964f, 25.0f, ry);
        Ref<cPlan> plan = s.kicker->TutShoot(nullptr, s.receiver, 0.0f);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->intent, subPlan::SHOOT);
        EXPECT_EQ(kinds(*plan), std::vector<cAction::Type>{cAction::Type::SHOOT}) << ry;
        EXPECT_FALSE(static_cast<cActionShoot*>(plan->actions[0].get())->playerKickPos);
    }
}

TEST(TutorialKicks, ADribbleRunsAtTheGoalTheSideAttacks) {
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        TutorialKickScene s;
        s.home->setGoalDirection(dir);
        s.stage(0.0f, 25.0f, 0.0f);
        Ref<cPlan> plan = s.kicker->TutDribble(nullptr, s.receiver, 0.0f);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->intent, subPlan::DRIBBLE);
        ASSERT_EQ(kinds(*plan), std::vector<cAction::Type>{cAction::Type::DRIBBLE});
        auto* dribble = static_cast<cActionDribble*>(plan->actions[0].get());
        EXPECT_EQ(dribble->direction->vx, static_cast<float>(dir));
        EXPECT_EQ(dribble->direction->vy, 0.0f);
        EXPECT_EQ(dribble->distance, 1.0f);
    }
}

TEST(TutorialKicks, EachPlanNeedsAReceiver) {
    TutorialKickScene s;
    s.stage(0.0f, 25.0f, 0.0f);
    EXPECT_THROW(s.kicker->TutPass(nullptr, nullptr, 0.0f), std::invalid_argument);
    EXPECT_THROW(s.kicker->TutShoot(nullptr, nullptr, 0.0f), std::invalid_argument);
}
