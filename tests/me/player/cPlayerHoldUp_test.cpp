// Hold-up play: where the player would stop, when each option refuses, what
// each scores, and what holding the ball and standing off do.
#include "support/ShapeScene.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;

namespace {

// Home player 9 running up the pitch at 4 m/s from (x, 0) with the ball
// at his feet; nobody else near.
struct HoldScene {
    // The defaults give a run that scoring accepts, and passing a zero vx gives a player already
    // standing. The scene must count him as the man on the ball in open play before an option is
    // scored or performed.
    explicit HoldScene(float x = 10.0f, float vx = 4.0f) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 9);
        s.m->playerOnBall = p->playerNum;
        s.place(p, x, 0.0f, vx, 0.0f);
        // The ball starts 0.3 m ahead of him, so at x = 10 it lies at 10.3, the figure the
        // airborne ball and the stand-off touch below are measured from.
        s.stageBall(makeRef<v3d>(x + 0.3f, 0.0f, 0.0f));
    }
    // Clears what an earlier scoring left before handing out the option's slot, so call it ahead
    // of each scenario. The slot belongs to the player's decisions, not to the caller, and at()
    // throws on an option outside the list.
    cDecisionResult& result(eOnBallDecisions o) {
        p->onBallPlayerDecisions->Reset();
        return *p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(o));
    }
    ShapeScene s;
    // Points to a player of the scene above, so it must not be used once the scene is gone.
    cPlayer* p = nullptr;
};

}  // namespace

// Uniform braking from speed v covers v²/(2a) in v/a seconds. At 4 m/s that is 16/(2a) m, so an
// acceleration of 4 m/s² would stop him 2 m on after 1 s. Standing still, both are zero and he
// stops where he is.
TEST(HoldUp, HeStopsWhereHisSpeedRunsOutAtHisTopAcceleration) {
    HoldScene h;
    const float a = h.p->maxAccel();
    const cPlayer::HoldUpPoint stop = h.p->getHoldUpPoint(0.0f);
    EXPECT_NEAR(stop.pos->vx, 10.0f + 16.0f / (2.0f * a), 1e-4f);
    EXPECT_NEAR(stop.pos->vy, 0.0f, 1e-5f);
    EXPECT_NEAR(stop.time, 4.0f / a, 1e-5f);

    HoldScene still(10.0f, 0.0f);
    const cPlayer::HoldUpPoint here = still.p->getHoldUpPoint(0.0f);
    EXPECT_FLOAT_EQ(here.pos->vx, 10.0f);
    EXPECT_EQ(here.time, 0.0f);
}

TEST(HoldUp, HoldingTheBallScoresItsWeightTenfoldAndRefusesWhereItCannot) {
    {
        HoldScene h;
        // best goes in as the score to beat and comes back as this option's score once it is
        // taken.
        float best = 100.0f;
        cDecisionResult& r = h.result(eOnBallDecisions::HOLD_BALL);
        h.p->getHoldBallScore(&r, best, 0.0f);
        ASSERT_EQ(r.State(), eDecisionState::COMPLETED) << r.reason;
        EXPECT_FLOAT_EQ(r.scoreData.score, cMatchSetup::MODDED_HOLD_WEIGHT->value * 10.0f);
        EXPECT_FLOAT_EQ(best, r.scoreData.score);
        ASSERT_TRUE(r.plan);
        EXPECT_EQ(r.plan->intent, subPlan::HOLD_BALL);
        // The plan's first action has to be the hold itself, and it carries the braking time of
        // the stopping point, not a time of its own.
        auto* hold = dynamic_cast<cActionHoldBall*>(r.plan->actions.at(0).get());
        ASSERT_TRUE(hold);
        EXPECT_NEAR(hold->time, 4.0f / h.p->maxAccel(), 1e-5f);
    }
    struct Case {
        const char* what;
        void (*arrange)(HoldScene&);
    };
    // Each entry spoils one thing in a scene that is otherwise accepted. The arrangements capture
    // nothing, which lets them convert to plain function pointers. In the off-pitch case he runs
    // sideways at 8 m/s, so his stop lies 64/(2a) m beyond y = 38.5.
    const Case cases[] = {
        {"after a turn", [](HoldScene& h) { h.s.m->stateType = cAction::Type::TURN; }},
        {"after a hold", [](HoldScene& h) { h.s.m->stateType = cAction::Type::HOLD_BALL; }},
        {"ball in the air", [](HoldScene& h) {
             h.s.m->ball->kick(ShapeScene::flight(10.3f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f), true, true);
         }},
        {"held here before", [](HoldScene& h) { h.s.m->lastHoldPos = makeRef<v3d>(12.0f, 1.0f, 0.0f); }},
        {"deep in his half", [](HoldScene& h) { h.s.place(h.p, -40.0f, 0.0f, 4.0f, 0.0f); }},
        {"off the pitch", [](HoldScene& h) { h.s.place(h.p, 10.0f, 38.5f, 0.0f, 8.0f); }},
        {"an opponent near", [](HoldScene& h) {
             // What counts is room at the place where he will stop, so the opponent stands half a
             // metre beside that point and not beside where he is now.
             const cPlayer::HoldUpPoint stop = h.p->getHoldUpPoint(0.0f);
             h.s.place(h.s.player(TeamID::AWAY, 6), stop.pos->vx, 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldScene h;
        c.arrange(h);
        float best = 100.0f;
        cDecisionResult& r = h.result(eOnBallDecisions::HOLD_BALL);
        h.p->getHoldBallScore(&r, best, 0.01f);
        EXPECT_EQ(r.State(), eDecisionState::REJECTED);
        // A refusal must leave the score to beat untouched and no plan behind, or a later option
        // would be compared with one that cannot be played.
        EXPECT_EQ(best, 100.0f);
        EXPECT_FALSE(r.plan);
    }
}

TEST(HoldUp, StandingOffScoresLessInRangeAfterHoldUpsWhenImpatientAndDeepInHisHalf) {
    const float w = cMatchSetup::MODDED_STANDOFF_WEIGHT->value;
    struct Case {
        float x;
        bool inRange;
        float holdUps, patience, score;
    };
    // The base is ten times the weight, halved in range. One hold-up costs 500 and patience of 0.6
    // another 125 * 0.4 = 50, so the third case loses 550. Depth scales the score instead of
    // subtracting from it.
    const Case cases[] = {
        {10.0f, false, 0.0f, 1.0f, 10.0f * w},
        {10.0f, true, 0.0f, 1.0f, 5.0f * w},
        {10.0f, false, 1.0f, 0.6f, 10.0f * w - 500.0f - 125.0f * 0.4f},
        {-28.0f, false, 0.0f, 1.0f, 0.8f * 10.0f * w},  // his stop 25 to 30 m into his half
        {-40.0f, false, 0.0f, 1.0f, 0.5f * 10.0f * w},  // deeper than 30 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // He stands still, so his stop is his own x and the depth bands can be read straight from
        // the table.
        HoldScene h(c.x, 0.0f);
        h.p->team->holdUpCount = c.holdUps;
        h.p->team->patience = c.patience;
        float best = 0.0f;
        cDecisionResult& r = h.result(eOnBallDecisions::STANDOFF);
        h.p->getStandoffScore(&r, c.inRange, best, 0.0f);
        ASSERT_EQ(r.State(), eDecisionState::COMPLETED) << r.reason;
        EXPECT_FLOAT_EQ(r.scoreData.score, c.score);
        EXPECT_FLOAT_EQ(best, c.score);
        ASSERT_TRUE(r.plan);
        EXPECT_EQ(r.plan->intent, subPlan::STANDOFF);
    }
    HoldScene h;
    // A stand-off straight after a stand-off is refused.
    h.s.m->stateType = cAction::Type::STANDOFF;
    float best = 0.0f;
    cDecisionResult& r = h.result(eOnBallDecisions::STANDOFF);
    h.p->getStandoffScore(&r, false, best, 0.0f);
    EXPECT_EQ(r.State(), eDecisionState::REJECTED);
    h.s.m->stateType = cAction::Type::NONE;
    h.p->team->holdUpCount = 10.0f;  // far too many hold-ups: nothing left to score
    h.p->getStandoffScore(&r, false, best, 0.0f);
    EXPECT_EQ(r.State(), eDecisionState::REJECTED);
}

TEST(HoldUp, HoldingTheBallRollsItToHisStopAndHeKeepsIt) {
    HoldScene h;
    cPlayer* blocker = h.s.player(TeamID::AWAY, 6);
    h.s.place(blocker, 25.0f, 0.0f);
    Ref<cActionHoldBall> hold = makeRef<cActionHoldBall>();
    hold->pos = makeRef<v3d>(12.0f, 0.0f, 0.0f);
    hold->time = 1.0f;
    // The 2 m is simply handed to the action; the blocker really starts 13 m from the stopping
    // point.
    hold->block = cClosestPlayer(blocker, 2.0f);
    const int before = h.s.m->soccerEngine->rand->seed;
    Ref<cPlayResult> r = h.p->holdBall(hold);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->playerOnBall, h.p->playerNum);
    // The roll arrives at the point after the action's time and is then
    // nearly still: he waits 0.5 to 1.5 s more (one draw).
    Ref<v3d> at = h.s.m->ball->getPosition(1.0f);
    EXPECT_NEAR(at->vx, 12.0f, 0.05f);
    EXPECT_NE(h.s.m->soccerEngine->rand->seed, before);
    // The bounds are the action's 1 s plus the shortest and the longest wait: 1 + 0.5 and 1 + 1.5.
    EXPECT_GE(r->t, 1.5f);
    EXPECT_LE(r->t, 2.5f + 1e-4f);
    // Holding records its place, which is what the "held here before" refusal above reads.
    ASSERT_TRUE(h.s.m->lastHoldPos);
    EXPECT_FLOAT_EQ(h.s.m->lastHoldPos->vx, 12.0f);
    // The blocker closes in.
    EXPECT_LT(cRun::position(blocker->run, blocker->run->stop)->vx, 25.0f);
}

TEST(HoldUp, StandingOffShieldsTheBallHalfTurnedAndCountsAHoldUp) {
    for (bool counted : {false, true}) {
        SCOPED_TRACE(counted);
        HoldScene h(10.0f, 0.0f);
        Ref<cActionStandoff> off = makeRef<cActionStandoff>();
        off->standoff = counted;
        // Starting from 2 rather than 0 tells a count left alone from one that was reset.
        h.p->team->holdUpCount = 2.0f;
        // Drawing from a copy foretells the side without moving the engine's own generator on. It
        // has to be taken before the stand-off makes its draw.
        cRand probe = *h.s.m->soccerEngine->rand;
        const float side = static_cast<float>(probe.Toss(0.5f));
        Ref<cPlayResult> r = h.p->standoff(off);
        ASSERT_TRUE(r);
        EXPECT_TRUE(h.p->standOff);
        // A stand-off dribble keeps the hold-ups as they were; the action adds its one.
        EXPECT_FLOAT_EQ(h.p->team->holdUpCount, counted ? 3.0f : 2.0f);
        // The touch goes forwards and to the tossed side alike.
        Ref<v3d> ballEnd = h.s.m->ball->getPosition(r->t);
        EXPECT_GT(ballEnd->vx, 10.3f);
        // The toss serves as a sign, so the product is positive when the ball ends on the tossed
        // side, whichever that is.
        EXPECT_GT((ballEnd->vy) * side, 0.0f);
    }
}
