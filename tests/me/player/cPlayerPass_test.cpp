// The pass action and the kick services: a pass struck and resolved into
// control, an interception or a dead ball, its error and its keys, and the
// same draws on a second engine and after a rollback.
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

// A kicker at the ball on the centre spot, a receiver 18 m up the pitch,
// an opponent on either side.
struct PassScene {
    explicit PassScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        kicker = s.player(TeamID::HOME, 6);
        receiver = s.player(TeamID::HOME, 9);
        opponent = s.player(TeamID::AWAY, 6);
        s.m->playerOnBall = kicker->playerNum;
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        s.place(kicker, -0.6f, 0.0f);
        s.place(receiver, 18.0f, 0.0f);
        s.place(opponent, 10.0f, 25.0f);
        // Onside: AWAY's last two defenders deep in its half.
        s.place(s.player(TeamID::AWAY, 4), 35.0f, 10.0f);
        s.place(s.player(TeamID::AWAY, 5), 38.0f, -10.0f);
    }
    Ref<cPlayResult> pass(v3d* target, cPlayer* to) {
        Ref<cActionPass> a = makeRef<cActionPass>(to, target, s.m->matchSetup->kick.pass, cPlayer::Foot::RIGHT, true,
                                                  PlayerAnimation::NONE, false, 0);
        return kicker->pass(a);
    }
    PitchScene s;
    cPlayer* kicker = nullptr;
    cPlayer* receiver = nullptr;
    cPlayer* opponent = nullptr;
};

struct Outcome {
    float t;
    std::int32_t state;
    TeamID team;
    std::int32_t onBall;
    actions action;
    float endX, endY;
    int steps;
};

Outcome outcomeOf(PassScene& p, const cPlayResult& r, int seedBefore) {
    Ref<v3d> end = r.engineStateInfo ? r.engineStateInfo->tryV3d("PassEnd") : nullptr;
    return {r.t, r.engineState, r.teamInPlay, r.playerOnBall, r.action, end ? end->vx : 0.0f, end ? end->vy : 0.0f,
            p.s.stepsSince(seedBefore)};
}

void expectSame(const Outcome& a, const Outcome& b) {
    EXPECT_EQ(a.t, b.t);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.team, b.team);
    EXPECT_EQ(a.onBall, b.onBall);
    EXPECT_EQ(a.action, b.action);
    EXPECT_EQ(a.endX, b.endX);
    EXPECT_EQ(a.endY, b.endY);
    EXPECT_EQ(a.steps, b.steps);
}

}  // namespace

TEST(Pass, AReceivedPassIsControlWithItsKeys) {
    PassScene p;
    const int before = p.s.seed();
    Ref<cPlayResult> r = p.pass(nullptr, p.receiver);
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->playerOnBall, p.receiver->playerNum);
    EXPECT_EQ(r->action, actions::PASS);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_FLOAT_EQ(info.getV3d("PassStart")->vx, 0.0f);
    EXPECT_EQ(info.getInt("PassTypeVal"), 0);
    // Error draw and direction, then the offside call.
    EXPECT_EQ(p.s.stepsSince(before), 3);
    // The kicker turns after the ball.
    EXPECT_EQ(p.kicker->rot->flag, 1);
    // The ball is on its way to the pass's end.
    Ref<v3d> end = info.getV3d("PassEnd");
    EXPECT_LT(v3d::distXY(p.s.m->ball->getPosition(r->t), p.receiver->getPosition(r->t)), 1.0f);
    EXPECT_LT(std::fabs(end->vy), 2.0f);
}

TEST(Pass, APassCutOutIsAnInterception) {
    PassScene p;
    p.s.place(p.opponent, 12.0f, 0.0f);
    MatchDebugSettings::Instance().debugNoPassError = true;  // straight along his line
    Ref<cPlayResult> cut = p.pass(nullptr, p.receiver);
    MatchDebugSettings::Instance().debugNoPassError = false;
    EXPECT_EQ(cut->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(cut->playerOnBall, p.opponent->playerNum);
    EXPECT_EQ(cut->action, actions::INTERCEPT);
    EXPECT_TRUE(cut->engineStateInfo->has("PassEnd"));

}

TEST(Pass, APassNobodyReachesIsADeadBall) {
    PassScene q;
    q.s.place(q.receiver, 0.0f, 900.0f);
    q.s.place(q.opponent, 0.0f, 920.0f);
    MatchDebugSettings::Instance().debugNoPassError = true;
    Ref<cPlayResult> out = q.pass(makeRef<v3d>(12.0f, 60.0f, 0.0f), q.receiver);
    MatchDebugSettings::Instance().debugNoPassError = false;
    EXPECT_EQ(out->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_EQ(out->action, actions::NONE);
    EXPECT_EQ(out->teamInPlay, TeamID::HOME);
    EXPECT_EQ(out->playerOnBall, q.kicker->playerNum);
    // The target was pulled back onto the pitch, 0.1 m inside the line.
    EXPECT_FLOAT_EQ(out->engineStateInfo->getV3d("PassEnd")->vy, 38.9f);
    EXPECT_EQ(out->engineStateInfo->getString("type"), "deadBall");
}

TEST(Pass, WithoutPassErrorTheTargetIsExactAndNothingIsDrawnForIt) {
    PassScene p;
    MatchDebugSettings::Instance().debugNoPassError = true;
    const int before = p.s.seed();
    Ref<v3d> target = makeRef<v3d>(9.9f, 0.0f, 0.0f);
    Ref<cPlayResult> r = p.pass(target, p.receiver);
    MatchDebugSettings::Instance().debugNoPassError = false;
    EXPECT_FLOAT_EQ(r->engineStateInfo->getV3d("PassEnd")->vx, 9.9f);
    EXPECT_EQ(r->engineStateInfo->getInt("PassTypeVal"), 1);
    EXPECT_EQ(p.s.stepsSince(before), r->teamInPlay == TeamID::HOME ? 1 : 0);
    EXPECT_FLOAT_EQ(target->vx, 9.9f);  // the action's own point is left as it was
}

// The match being simulated is the thread's newest: one engine at a time.
TEST(Pass, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    Outcome first{};
    {
        PassScene a(23);
        a.s.saveForRollback();
        const int seedA = a.s.seed();
        first = outcomeOf(a, *a.pass(nullptr, a.receiver), seedA);
        EXPECT_GT(first.steps, 0);
        a.s.rollBack();
        EXPECT_EQ(a.s.seed(), seedA);
        expectSame(first, outcomeOf(a, *a.pass(nullptr, a.receiver), seedA));
    }
    PassScene b(23);
    expectSame(first, outcomeOf(b, *b.pass(nullptr, b.receiver), b.s.seed()));
}

TEST(KickServices, ControlNeedOfAnArrivingBall) {
    PitchScene s;
    cPlayer* p = s.player(TeamID::HOME, 8);
    Ref<cControlInfo> info = makeRef<cControlInfo>();
    info->relSpeed = 30.0f;
    info->ballTime = 0.5f;
    info->myGoalDist = 40.0f;
    info->height = controlHeight::FOOT;
    EXPECT_FLOAT_EQ(p->getKickControlTotal(info, 0.0f), 1.3f);
    info->myGoalDist = 10.0f;  // a quarter of it near his own goal
    EXPECT_FLOAT_EQ(p->getKickControlTotal(info, 0.0f), 0.175f);
    info->height = controlHeight::CHEST;
    EXPECT_FLOAT_EQ(p->getKickControlTotal(info, 0.0f), 0.3f);
    info->relSpeed = 1.0f;
    info->height = controlHeight::KNEE;
    EXPECT_FLOAT_EQ(p->getKickControlTotal(info, 0.0f), 0.0f);
    EXPECT_EQ(p->getKickControlTotal(nullptr, 0.0f), -1.0f);
}

TEST(KickServices, PassesAcrossTheOwnGoal) {
    Ref<v3d> goal = makeRef<v3d>(-52.0f, 0.0f, 0.0f);
    Ref<v3d> from = makeRef<v3d>(-30.0f, 20.0f, 0.0f);
    EXPECT_TRUE(cPlayer::passGoesThroughBox(goal, from, makeRef<v3d>(-48.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(cPlayer::passGoesThroughBox(goal, from, makeRef<v3d>(-45.0f, 30.0f, 0.0f)));
    // Its line passes within 7 m of the goal centre beyond the start.
    EXPECT_TRUE(cPlayer::passGoesThroughBox(goal, makeRef<v3d>(-40.0f, 20.0f, 0.0f), makeRef<v3d>(-50.0f, -20.0f, 0.0f)));
}

TEST(KickServices, APassAnimation) {
    PitchScene s;
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, 0.0f, 0.0f);
    // Facing +x; a target 30 degrees off: running pass, no draw.
    p->rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);
    const int before = s.seed();
    Ref<v3d> target = makeRef<v3d>(10.0f * std::cos(0.5235988f), -10.0f * std::sin(0.5235988f), 0.0f);
    EXPECT_EQ(p->PassDistanceToAnimation(target, 0.0f), PlayerAnimation::RUNNING_PASS45);
    EXPECT_EQ(s.stepsSince(before), 0);
    // Behind him, standing: one draw picks the kick.
    const PlayerAnimation behind = p->PassDistanceToAnimation(makeRef<v3d>(-10.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(s.stepsSince(before), 1);
    EXPECT_TRUE(behind == PlayerAnimation::PASS_CUT || behind == PlayerAnimation::PASS_SLICE ||
                behind == PlayerAnimation::PASS_STRAIGHT || behind == PlayerAnimation::PASS_STRAIGHT2);
}

TEST(KickServices, KickFlights) {
    PitchScene s;
    cPlayer* p = s.player(TeamID::HOME, 8);
    // A kick onto its own start is nudged so that it has a direction.
    Ref<v3d> start = makeRef<v3d>(5.0f, 5.0f, 0.0f);
    Ref<v3d> same = makeRef<v3d>(5.0f, 5.0f, 0.0f);
    Ref<p3d> f = p->calcKick(same, cRange(10.0f, 20.0f), 0.0f, nullptr, 0.32f, 0.2f, true, 0.0f, start);
    EXPECT_FLOAT_EQ(same->vx, 5.01f);
    EXPECT_GT(v3d::length(f->kickVelocity), 0.0f);
    // Speed grows with distance up to 40 m and goes on beyond.
    Ref<p3d> far = p->calcKick(makeRef<v3d>(85.0f, 5.0f, 0.0f), cRange(10.0f, 20.0f), 0.0f, nullptr, 0.32f, 0.2f, true,
                               0.0f, start);
    EXPECT_FLOAT_EQ(v3d::length(far->kickVelocity), 10.0f + 80.0f / 40.0f * 10.0f);
    // A lofted kick fits its height.
    Ref<p3d> up = p->calcKick(makeRef<v3d>(25.0f, 5.0f, 2.0f), cRange(15.0f, 15.0f), 0.2f, nullptr, 0.0f, 0.0f, false,
                              0.0f, start);
    EXPECT_GT(up->kickVelocity->vz, 0.0f);
}
