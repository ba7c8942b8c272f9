// A ball arriving at a player: whether he needs a touch and which, the
// header and flick-on, the touch actions, and the control animation with
// its overlap rules.
#include "support/PitchScene.h"

#include "me/flow/SeController.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cDecisionConstants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

class Control : public ::testing::Test {
protected:
    void SetUp() override {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 8);
        s.m->playerOnBall = p->playerNum;
    }
    // The ball arriving at him from (x, y, z) with (vx, vy, vz). Queries at
    // the kick's own time still see the ball before it, so they look a
    // hundredth of a second on.
    void arriving(float x, float y, float z, float vx, float vy, float vz) {
        s.stageBall(makeRef<v3d>(x, y, z));
        s.m->ball->kick(PitchScene::flight(x, y, z, vx, vy, vz), true, true);
    }
    cDecisionResult* controlDecision() const {
        return p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::CONTROL)).get();
    }

    PitchScene s;
    cPlayer* p = nullptr;
};

}  // namespace

TEST_F(Control, WhoNeedsATouch) {
    s.place(p, 0.0f, 0.0f);
    // A foot-high ball that nobody played needs none.
    s.m->prevActionTemp = actions::NONE;
    arriving(5.0f, 0.0f, 0.0f, -10.0f, 0.0f, 0.0f);
    EXPECT_FALSE(p->getControlInfo(0.2f));
    // At chest height it always does, even after a keeper's kick.
    s.m->prevEngineStateTemp = engineStates::KEEPER_KICK;
    arriving(5.0f, 0.0f, 1.2f, -10.0f, 0.0f, 0.0f);
    Ref<cControlInfo> chest = p->getControlInfo(0.01f);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->height, controlHeight::CHEST);
    EXPECT_EQ(chest->restFactor, 2.0f);  // nobody within 6 m
    // A pass is received: one second to control it.
    s.m->prevActionTemp = actions::PASS;
    s.m->prevEngineStateTemp = engineStates::PLAYER_IN_CONTROL;
    arriving(5.0f, 0.0f, 0.0f, -10.0f, 0.0f, 0.0f);
    s.place(s.player(TeamID::AWAY, 4), 3.0f, 2.0f);
    Ref<cControlInfo> pass = p->getControlInfo(0.1f);
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->receivedPass);
    EXPECT_EQ(pass->ballTime, 1.0f);
    EXPECT_EQ(pass->height, controlHeight::FOOT);
    EXPECT_EQ(pass->restFactor, 1.0f);
    EXPECT_NEAR(pass->skillControlAdj, 1.0f - p->attributes->control.value, 1e-6f);
}

TEST_F(Control, ASlowLowBallIsPlayedFirstTime) {
    s.place(p, 0.0f, 0.0f);
    s.m->prevActionTemp = actions::PASS;
    arriving(3.0f, 0.0f, 0.0f, -3.0f, 0.0f, 0.0f);
    Ref<cControlInfo> info = p->getControlInfo(0.01f);
    ASSERT_TRUE(info);
    cDecisionResult* d = controlDecision();
    d->SetAsConsidered();
    EXPECT_FALSE(p->checkBallControl(d, info, 0.0f));
    EXPECT_EQ(d->State(), eDecisionState::REJECTED);
}

TEST_F(Control, AHardLowBallIsDeflectedWithTwoDraws) {
    s.place(p, 0.0f, 0.0f, 2.0f, 0.0f);
    s.m->prevActionTemp = actions::PASS;
    arriving(4.0f, 0.0f, 0.0f, -30.0f, 0.0f, 0.0f);
    Ref<cControlInfo> info = p->getControlInfo(0.01f);
    ASSERT_TRUE(info);
    const int before = s.seed();
    Ref<cPlan> plan = p->checkBallControl(controlDecision(), info, 0.01f);
    ASSERT_TRUE(plan);
    EXPECT_EQ(s.stepsSince(before), 2);
    EXPECT_EQ(plan->intent, subPlan::DEFLECTION);
    auto* touch = dynamic_cast<cActionDeflection*>(plan->actions.at(0).get());
    ASSERT_TRUE(touch);
    // The touch keeps his own velocity.
    EXPECT_FLOAT_EQ(touch->velocity->vx, 2.0f);
    EXPECT_EQ(touch->height, controlHeight::FOOT);
}

TEST_F(Control, ATouchIntoTheOwnGoalMouthIsTurnedBack) {
    // Near his own goal, running at it.
    s.place(p, -40.0f, 0.0f, -6.0f, 0.0f);
    s.m->prevActionTemp = actions::SHOOT;  // not a pass to his side
    arriving(-36.0f, 0.0f, 0.5f, -30.0f, 0.0f, 0.0f);
    Ref<cControlInfo> info = p->getControlInfo(0.01f);
    ASSERT_TRUE(info);
    info->blockingShot = false;
    Ref<cPlan> plan = p->checkBallControl(controlDecision(), info, 0.01f);
    ASSERT_TRUE(plan);
    auto* touch = dynamic_cast<cActionDeflection*>(plan->actions.at(0).get());
    ASSERT_TRUE(touch);
    EXPECT_GT(touch->velocity->vx, 0.0f);
}

TEST_F(Control, KeepersDoNotControlHighBallsAndHeadersGoAtGoalOrOn) {
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    s.place(keeper, -48.0f, 0.0f);
    Ref<cControlInfo> high = makeRef<cControlInfo>();
    high->height = controlHeight::HEAD;
    high->myVel = makeRef<v3d>();
    cDecisionResult* kd =
        keeper->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::CONTROL)).get();
    kd->SetAsConsidered();
    EXPECT_FALSE(keeper->checkBallControl(kd, high, 0.0f));
    EXPECT_EQ(kd->State(), eDecisionState::REJECTED);

    // Within 18 m of the goal he attacks: a header at goal.
    s.place(p, 38.0f, 0.0f);
    Ref<cPlan> shot = p->checkBallControl(controlDecision(), high, 0.0f);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->intent, subPlan::SHOOT);
    EXPECT_EQ(controlDecision()->State(), eDecisionState::COMPLETED);

    // Far out with nobody onside in range: 10 m on towards goal, spread 2 m.
    s.place(p, 0.0f, 0.0f);
    s.stageBall(makeRef<v3d>(0.0f, 0.0f, 1.8f));
    const int before = s.seed();
    Ref<cPlan> flick = p->checkBallControl(controlDecision(), high, 0.0f);
    ASSERT_TRUE(flick);
    EXPECT_EQ(flick->intent, subPlan::DEFLECTION);
    EXPECT_EQ(s.stepsSince(before), 3);  // spread, angle, carry
    auto* header = dynamic_cast<cActionDeflection*>(flick->actions.at(0).get());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height, controlHeight::HEAD);
    EXPECT_GT(header->velocity->vx, 0.0f);
    EXPECT_GT(header->velocity->vz, 0.0f);
    EXPECT_LE(v3d::length(header->velocity), 25.0f);
}

TEST_F(Control, ATouchTakesTheBallToTheControlPoint) {
    s.place(p, 0.0f, 0.0f);
    s.stageBall(makeRef<v3d>(0.4f, 0.0f, 0.0f));
    Ref<v3d> target = makeRef<v3d>(20.0f, 0.0f, 0.0f);
    Ref<cActionControl> touch =
        p->handleKickControl(cAction::Type::PASS, target, nullptr, 1.0f, 0.0f, PlayerAnimation::PASS_LONG,
                             cPlayer::Foot::BOTH, nullptr);
    EXPECT_GT(touch->time, 0.0f);
    EXPECT_EQ(touch->height, controlHeight::FOOT);
    // The control point is 4 m out, 45 degrees to the right of the target line.
    EXPECT_NEAR(v3d::distXY(touch->endPosition, makeRef<v3d>(0.0f, 0.0f, 0.0f)), 4.0f, 1e-4f);
    // Nobody else near: he reaches his own touch first.
    EXPECT_GE(p->getControlInterceptTime(touch, meConst::gTimeStep, 0.0f), 0.0f);

    s.stageBall(makeRef<v3d>(0.4f, 0.0f, 0.0f));
    Ref<cPlayResult> r = p->control(touch);
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->action, actions::POSITION_BALL);
    EXPECT_EQ(r->playerOnBall, p->playerNum);
    EXPECT_EQ(r->t, touch->time);
    const cStateInfo& info = *s.m->engineStateInfo;
    EXPECT_FLOAT_EQ(info.getFloat("controltime"), s.m->time + touch->time);
    EXPECT_TRUE(info.has("playervel") && info.has("controlpos"));
}

TEST_F(Control, ADeflectionIsChasedAndATurnRollsTheBallToTheKick) {
    s.place(p, 0.0f, 0.0f);
    s.stageBall(makeRef<v3d>(0.3f, 0.0f, 0.0f));
    Ref<cActionDeflection> touch = makeRef<cActionDeflection>();
    touch->velocity = makeRef<v3d>(4.0f, 0.0f, 0.0f);
    Ref<cPlayResult> r = p->deflection(touch);
    EXPECT_EQ(r->action, actions::CONTROL);
    EXPECT_EQ(r->playerOnBall, p->playerNum);
    EXPECT_FALSE(s.m->fiftyFiftyState);
    EXPECT_TRUE(s.m->engineStateInfo->has("controlpos"));

    // A turn whose ball would run over the touch line ends in the dead ball.
    s.place(p, 0.0f, 38.0f);
    s.stageBall(makeRef<v3d>(0.0f, 38.3f, 0.0f));
    Ref<cFootTurnRes> turn = makeRef<cFootTurnRes>();
    turn->turn = cTurnRes(true, 0.0f, 0.5f);
    turn->playerPos = makeRef<v3d>(0.0f, 38.5f, 0.0f);
    turn->offsetFromBall = makeRef<v3d>(0.0f, 3.0f, 0.0f);
    Ref<cPlayResult> out = p->turnToAngle(makeRef<cActionTurn>(turn));
    EXPECT_EQ(out->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_EQ(out->action, actions::NONE);

    s.place(p, 0.0f, 0.0f);
    s.stageBall(makeRef<v3d>(0.3f, 0.0f, 0.0f));
    turn->playerPos = makeRef<v3d>(0.5f, 0.5f, 0.0f);
    turn->offsetFromBall = makeRef<v3d>(0.4f, 0.0f, 0.0f);
    Ref<cPlayResult> turned = p->turnToAngle(makeRef<cActionTurn>(turn));
    EXPECT_EQ(turned->action, actions::TURN);
    EXPECT_EQ(turned->t, 0.5f);
    EXPECT_EQ(p->rot->flag, 1);
}

TEST_F(Control, AControlAnimationOverlappingAnotherIsNotAdded) {
    s.place(p, 0.0f, 0.0f);
    const PlayerAnimation id = PlayerAnimation::CONTROL_CHEST_FWD;
    const float L = SeController::GetAnimationLength(id);
    ASSERT_GT(L, 0.0f);
    const std::array<PlayerAnimation, 1> controls{PlayerAnimation::CONTROL_CHEST_FWD};
    p->animationList.push_back(makeRef<cPlayerAnimation>(id, 41.0f));
    EXPECT_TRUE(p->WillPlayerAnimationOverlapOthers(id, controls, 41.0f + L * 0.5f));
    EXPECT_FALSE(p->WillPlayerAnimationOverlapOthers(id, controls, 41.0f + L));

    // The control of a chest-high touch at 41.2 s collides with the queued one.
    s.m->prevEngineStateInfo = makeRef<cStateInfo>();
    s.m->prevEngineStateInfo->set("controltime", 41.0f + L * 0.5f);
    s.m->prevEngineStateInfo->set("playervel", 0.0f);
    s.m->prevEngineStateInfo->set("controlpos", makeRef<v3d>(0.5f, -0.1f, 1.2f));
    Ref<cActionDeflection> chest = makeRef<cActionDeflection>();
    chest->height = controlHeight::CHEST;
    p->HandleControlAnimation(chest);
    EXPECT_EQ(p->animationList.size(), 1u);
    // Without the collision it is queued.
    p->animationList.clear();
    p->HandleControlAnimation(chest);
    ASSERT_EQ(p->animationList.size(), 1u);
    EXPECT_TRUE(p->animationList.front()->hasContactPos);
}
