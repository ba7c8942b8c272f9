// The facing rules of a state and the rotation built from them.
#include "support/PitchScene.h"

#include "me/flow/SeController.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cReferee.h"
#include "me/player/FacingPlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr float kPi = 3.14159265f;

class RotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc.m->engineState = engineStates::PLAYER_IN_CONTROL;
        sc.m->nextEngineState = engineStates::PLAYER_IN_CONTROL;
        sc.m->nextStateTime = scene::kStateTime + 2.0f;
        sc.m->playerOnBall = 0;
        sc.m->nextPlayerOnBall = 0;
        sc.m->engineStateInfo = makeRef<cStateInfo>();
        sc.m->setController(&controller);
    }
    void TearDown() override { sc.m->setController(nullptr); }

    // The angle from a point towards another, as the engine measures facings.
    static float towards(float fx, float fy, float tx, float ty) { return std::atan2(tx - fx, -(ty - fy)); }

    // Every player's facing over the interval is, bit for bit, the one he got
    // updated on his own.
    static void expectTheFacingsAlone(const std::vector<cPlayer*>& players, const std::vector<Ref<cRot>>& alone,
                                      float interval) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            SCOPED_TRACE(i);
            const cRot& side = *players[i]->rot;
            ASSERT_EQ(side.numSections, alone[i]->numSections);
            for (float t = 0.0f; t <= interval; t += 0.05f) EXPECT_EQ(side.angle(t), alone[i]->angle(t)) << t;
        }
    }

    PitchScene sc;
    SeController controller;
};

}  // namespace

TEST_F(RotationTest, StandersWatchTheBallRunnersTheirWay) {
    sc.stageBall(makeRef<v3d>(10.0f, 10.0f, 0.0f));
    cPlayer* p = sc.player(TeamID::AWAY, 5);
    const float t = 0.3f;
    struct Case {
        const char* what;
        float vy;
        bool watchesBall;
    } cases[] = {{"standing", 0.0f, true}, {"jogging at 4 m/s", 4.0f, true}, {"sprinting at 8 m/s", 8.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.place(p, 0.0f, 0.0f, 0.0f, c.vy);
        Ref<v3d> at = p->getPosition(t);
        const float want = c.watchesBall ? towards(at->vx, at->vy, 10.0f, 10.0f) : kPi;  // +y is pi
        EXPECT_NEAR(p->oldGetRotation(t), want, 1e-4f);
        EXPECT_FLOAT_EQ(p->rotation, want);
        EXPECT_EQ(p->currRotationData.method,
                  c.watchesBall ? cPerson::RotationMethod::BALL : cPerson::RotationMethod::VELOCITY);
        EXPECT_EQ(p->gotRotationFromVel, !c.watchesBall);
    }
    // The player on the ball is no stander: without a due kick he faces his way.
    sc.place(p, 0.0f, 0.0f);
    sc.m->teamInPlay = TeamID::AWAY;
    sc.m->playerOnBall = p->playerNum;
    p->oldGetRotation(t);
    EXPECT_EQ(p->currRotationData.method, cPerson::RotationMethod::VELOCITY);
}

TEST_F(RotationTest, OnTheGroundTheFacingStays) {
    cPlayer* p = sc.player(TeamID::HOME, 4);
    sc.place(p, 0.0f, 0.0f, 6.0f, 0.0f);
    p->rot = makeRef<cRot>(0.7f, 0.0f, 0.0f, 0.0f);
    for (indyTypes kind : {indyTypes::SLIDING, indyTypes::FALLING, indyTypes::INJURED}) {
        SCOPED_TRACE(static_cast<int>(kind));
        p->setIndependent(kind, 0.0f, 2.0f);
        EXPECT_FLOAT_EQ(p->oldGetRotation(0.5f), 0.7f);
    }
    // A dive is not one of them: he faces his run.
    p->setIndependent(indyTypes::DIVING, 0.0f, 2.0f);
    EXPECT_NEAR(p->oldGetRotation(0.5f), kPi / 2.0f, 1e-5f);
}

TEST_F(RotationTest, ThrowerFacesStraightInfield) {
    cPlayer* p = sc.player(TeamID::HOME, 3);
    sc.m->engineState = engineStates::THROW_IN;
    sc.m->playerOnBall = p->playerNum;
    Ref<v3d> target = makeRef<v3d>(20.0f, 0.0f, 0.0f);
    struct Case {
        float y;
        float want;
    } cases[] = {{39.0f, kPi / 2.0f}, {-39.0f, -kPi / 2.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        sc.place(p, 5.0f, c.y);
        EXPECT_FLOAT_EQ(p->getRotationToFaceTarget(target, 0.0f, true), c.want);
        EXPECT_EQ(p->currRotationData.method, cPerson::RotationMethod::TARGET);
    }
    // Off the ball the same call faces the target.
    sc.m->playerOnBall = p->playerNum + 1;
    sc.place(p, 5.0f, 39.0f);
    EXPECT_NEAR(p->getRotationToFaceTarget(target, 0.0f, false), towards(5.0f, 39.0f, 20.0f, 0.0f), 1e-5f);
}

TEST_F(RotationTest, StateRulesPickWhoIsFaced) {
    cPlayer* keeper = sc.player(TeamID::AWAY, 1);
    cPlayer* shooter = sc.player(TeamID::HOME, 9);
    cPlayer* fouled = sc.player(TeamID::HOME, 7);
    sc.place(keeper, 50.0f, 0.0f);
    sc.place(shooter, 30.0f, 10.0f);
    sc.place(fouled, 0.0f, 0.0f);
    sc.stageBall(makeRef<v3d>(40.0f, -20.0f, 0.0f));

    // The keeper watches a named shot taker of the side in play.
    sc.m->engineStateInfo->set("shotTaker", shooter->playerNum);
    EXPECT_NEAR(keeper->oldGetRotation(0.0f), towards(50.0f, 0.0f, 30.0f, 10.0f), 1e-5f);
    // Without one, the ball.
    sc.m->engineStateInfo = makeRef<cStateInfo>();
    EXPECT_NEAR(keeper->oldGetRotation(0.0f), towards(50.0f, 0.0f, 40.0f, -20.0f), 1e-5f);

    // A card: everyone turns to the referee, except the fouled man.
    sc.m->engineState = engineStates::YELLOW_CARD;
    Ref<v3d> ref = sc.m->referee->getPosition(0.0f);
    EXPECT_NEAR(shooter->oldGetRotation(0.0f), cRot::clamp(towards(30.0f, 10.0f, ref->vx, ref->vy)), 1e-4f);
    EXPECT_EQ(shooter->currRotationData.method, cPerson::RotationMethod::REFEREE);
    fouled->isFouled = true;
    fouled->oldGetRotation(0.0f);
    EXPECT_NE(fouled->currRotationData.method, cPerson::RotationMethod::REFEREE);

    // The kick-off's preparation: everyone faces the ball.
    sc.m->engineState = engineStates::KICK_OFF_PREPARE;
    shooter->oldGetRotation(0.0f);
    EXPECT_EQ(shooter->currRotationData.method, cPerson::RotationMethod::BALL);
}

TEST_F(RotationTest, OneTurnPerStepAndOneInFastMode) {
    // He stands; the ball rolls across him, so every step has a new target.
    cPlayer* p = sc.player(TeamID::HOME, 6);
    sc.place(p, 0.0f, 0.0f);
    p->rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);
    Ref<p3d> roll = PitchScene::flight(-10.0f, -10.0f, 0.0f, 20.0f, 0.0f, 0.0f);
    sc.m->ball->kick(roll, false, false);
    const int before = sc.seed();

    // Each step is one turn of 0.3 s towards the rule's facing at its end
    // (from rest, acceleration 60, at most 40).
    auto turn = [](float from, float w0, float to, float time) {
        return cRot::moveToTime(from, to, w0, time, 0, 60.0f, 40.0f);
    };
    p->updateRotation(0.6f);
    const float target03 = p->oldGetRotation(0.3f);
    const float target06 = p->oldGetRotation(0.6f);
    ASSERT_GT(std::fabs(target03 - target06), 0.1f);
    Ref<cRot> first = turn(0.0f, 0.0f, target03, 0.3f);
    EXPECT_FLOAT_EQ(p->rot->stop, 0.6f);
    EXPECT_NEAR(p->rot->angle(0.3f), first->angle(0.3f), 1e-5f);
    Ref<cRot> second = turn(first->angle(0.3f), first->angvel(0.3f), target06, 0.3f);
    EXPECT_NEAR(p->rot->angle(0.6f), second->angle(0.3f), 1e-5f);
    EXPECT_EQ(sc.seed(), before);  // no draw

    // A remainder longer than a step by more than 0.01 s is a step of its own.
    p->rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);
    p->updateRotation(0.65f);
    EXPECT_NEAR(p->rot->angle(0.6f), second->angle(0.3f), 1e-5f);
    EXPECT_FLOAT_EQ(p->rot->stop, 0.65f);

    // Fast mode: one turn over the whole state, aimed at its end.
    controller.highlightMode = SeController::HIGHLIGHT_NONE;
    p->rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);
    p->updateRotation(0.6f);
    Ref<cRot> whole = turn(0.0f, 0.0f, target06, 0.6f);
    EXPECT_FLOAT_EQ(p->rot->stop, 0.6f);
    EXPECT_NEAR(p->rot->angle(0.3f), whole->angle(0.3f), 1e-5f);
    EXPECT_NEAR(p->rot->angle(0.6f), whole->angle(0.6f), 1e-5f);

    // A rotation an action planned is left alone.
    Ref<cRot> fixed = makeRef<cRot>(1.0f, 0.0f, 0.0f, 0.4f);
    fixed->flag = 1;
    p->rot = fixed;
    p->updateRotation(0.6f);
    EXPECT_EQ(p->rot.get(), fixed.get());
    EXPECT_FLOAT_EQ(p->rot->stop, 0.4f);
}

TEST_F(RotationTest, SameStateGivesTheSameTurns) {
    cPlayer* p = sc.player(TeamID::AWAY, 8);
    sc.place(p, 5.0f, 5.0f, 3.0f, -2.0f);
    sc.stageBall(makeRef<v3d>(-10.0f, 20.0f, 0.0f));
    p->rot = makeRef<cRot>(-1.0f, 0.5f, 0.0f, 0.0f);
    Ref<cRot> start = p->rot->copy();

    p->updateRotation(1.37f);
    Ref<cRot> first = p->rot->copy();
    p->rot = start->copy();
    p->updateRotation(1.37f);
    ASSERT_EQ(first->numSections, p->rot->numSections);
    for (float t = 0.0f; t <= 1.4f; t += 0.05f) EXPECT_EQ(first->angle(t), p->rot->angle(t)) << t;
}

// A stander's speed is read through vectors drawn from the pool. With a vector
// in the pool that is still held elsewhere, the first draw is that vector and
// it takes the velocity, as it always did; from an empty pool nothing is left
// behind, and either way the facing is the same.
TEST_F(RotationTest, TheStandingTestDrawsFromAPoolAsBefore) {
    sc.stageBall(makeRef<v3d>(10.0f, 10.0f, 0.0f));
    cPlayer* p = sc.player(TeamID::AWAY, 5);
    sc.place(p, 0.0f, 0.0f, 0.0f, 4.0f);
    const float t = 0.3f;
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    const float fromEmpty = p->oldGetRotation(t);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);

    Ref<v3d> held = makeRef<v3d>(7.0f, 7.0f, 7.0f);
    v3d::cache.Add(held);  // zeroed and pooled, and still held here
    const float fromPool = p->oldGetRotation(t);
    EXPECT_EQ(fromPool, fromEmpty);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    Ref<v3d> want = p->getVelocity(t);
    EXPECT_EQ(held->vx, want->vx);
    EXPECT_EQ(held->vy, want->vy);
    EXPECT_EQ(held->vz, want->vz);
    EXPECT_GT(want->vy, 3.0f);
}

// A stander faces the ball through his place and the way to the ball, vectors
// drawn from the pool. With vectors in the pool that are still held elsewhere,
// the draws after the standing test's two are those vectors and they take the
// place and the way, as they always did; from an empty pool nothing is left
// behind, and either way the facing is the same.
TEST_F(RotationTest, FacingTheBallDrawsFromAPoolAsBefore) {
    sc.stageBall(makeRef<v3d>(10.0f, 10.0f, 0.0f));
    cPlayer* p = sc.player(TeamID::AWAY, 5);
    sc.place(p, 0.0f, 0.0f, 0.0f, 4.0f);
    const float t = 0.3f;
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    const float fromEmpty = p->oldGetRotation(t);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    Ref<v3d> at = p->getPosition(t);
    EXPECT_NEAR(fromEmpty, std::atan2(10.0f - at->vx, -(10.0f - at->vy)), 1e-6f);

    Ref<v3d> held[5];
    for (Ref<v3d>& h : held) {
        h = makeRef<v3d>(7.0f, 7.0f, 7.0f);
        v3d::cache.Add(h);  // zeroed and pooled, and still held here
    }
    const float fromPool = p->oldGetRotation(t);
    EXPECT_EQ(fromPool, fromEmpty);
    ASSERT_EQ(v3d::cache.cacheTotal, 1);  // the standing test took two, the facing two
    EXPECT_EQ(held[2]->vx, at->vx);        // the player's place
    EXPECT_EQ(held[2]->vy, at->vy);
    EXPECT_EQ(held[1]->vx, 10.0f - at->vx);  // the way to the ball
    EXPECT_EQ(held[1]->vy, 10.0f - at->vy);
    EXPECT_EQ(held[0]->refCount(), 2u);  // still in the pool
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
}

// The players of a side who watch the ball read its places at the ends of the
// same turns, and the side's update works each place out once
// (FacingPlaces). Every facing is bit for bit the one the player gets
// updated on his own, for a free ball and for a held one, whose place follows
// its holder's run.
TEST_F(RotationTest, ASidesUpdateGivesEachWatcherTheFacingHeGetsOnHisOwn) {
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    const float interval = 1.0f;
    std::vector<cPlayer*> watchers;
    for (int pos = 2; pos <= 6; ++pos) {
        cPlayer* p = sc.player(TeamID::HOME, pos);
        sc.place(p, -20.0f + 8.0f * static_cast<float>(pos), 5.0f * static_cast<float>(pos) - 15.0f);
        watchers.push_back(p);
    }
    cPlayer* holder = sc.player(TeamID::AWAY, 9);
    sc.place(holder, 10.0f, -10.0f, 0.0f, 4.0f);
    struct Case {
        const char* what;
        cPlayer* holder;
    } cases[] = {{"a free ball rolling across", nullptr}, {"a ball held by a runner", holder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.m->ball->setPlayer(c.holder);
        sc.m->ball->kick(PitchScene::flight(-10.0f, -10.0f, 0.0f, 20.0f, 0.0f, 0.0f), false, false);
        ASSERT_EQ(sc.m->ball->getPlayer(0.5f), c.holder);
        std::vector<Ref<cRot>> alone;
        for (cPlayer* p : watchers) {
            p->rot = makeRef<cRot>(0.5f, 0.0f, 0.0f, 0.0f);
            p->updateRotation(interval);
            alone.push_back(p->rot);
        }
        for (cPlayer* p : watchers) p->rot = makeRef<cRot>(0.5f, 0.0f, 0.0f, 0.0f);
        sc.home->updateRotation(interval);
        expectTheFacingsAlone(watchers, alone, interval);
        // The turns' targets differ, so a place of another time would show.
        EXPECT_NE(alone[0]->angle(0.3f), alone[0]->angle(1.0f));
        EXPECT_EQ(v3d::cache.cacheTotal, 0);
    }
    sc.m->ball->setPlayer(nullptr);
}

// A kept place serves only the update that keeps it: at another simulation
// time within it the ball is asked again, and once it is over nothing is
// kept, so a ball moved since is faced where it is.
TEST_F(RotationTest, AKeptBallPlaceServesOnlyItsUpdateAndItsTime) {
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    cPlayer* a = sc.player(TeamID::HOME, 4);
    cPlayer* b = sc.player(TeamID::HOME, 7);
    sc.place(a, 0.0f, 0.0f);
    sc.place(b, 0.0f, 20.0f);
    sc.m->ball->kick(PitchScene::flight(-10.0f, 10.0f, 0.0f, 20.0f, 0.0f, 0.0f), false, false);
    const float t = 0.3f;
    cMatch::simTime = scene::kStateTime + 0.5f;
    const float bLater = b->oldGetRotation(t);
    cMatch::simTime = scene::kStateTime;
    const float bNow = b->oldGetRotation(t);
    ASSERT_NE(bLater, bNow);
    {
        FacingPlaces places;
        a->oldGetRotation(t);
        ASSERT_NE(FacingPlaces::ball(sc.m->ball.get(), t), nullptr);
        EXPECT_EQ(b->oldGetRotation(t), bNow);
        cMatch::simTime = scene::kStateTime + 0.5f;
        EXPECT_EQ(FacingPlaces::ball(sc.m->ball.get(), t), nullptr);
        EXPECT_EQ(b->oldGetRotation(t), bLater);
        cMatch::simTime = scene::kStateTime;
    }
    EXPECT_EQ(FacingPlaces::ball(sc.m->ball.get(), t), nullptr);
    sc.stageBall(makeRef<v3d>(30.0f, 0.0f, 0.0f));
    Ref<v3d> at = a->getPosition(t);
    EXPECT_NEAR(a->oldGetRotation(t), towards(at->vx, at->vy, 30.0f, 0.0f), 1e-6f);
}

// In the line-up each player faces his nearest opponent, and the side's
// update reads the opponents' places at each turn's end once (FacingPlaces).
// Opponents running past each other change who is nearest between the turns;
// every facing is bit for bit the one the player gets updated on his own.
TEST_F(RotationTest, InTheLineUpASidesUpdateFacesEachPlayerToHisOwnNearestOpponent) {
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    sc.m->engineState = engineStates::KICKOFF_LINEUP_SHAKE;
    const float interval = 1.5f;
    std::vector<cPlayer*> home;
    for (int pos = 2; pos <= 5; ++pos) {
        cPlayer* p = sc.player(TeamID::HOME, pos);
        sc.place(p, 4.0f * static_cast<float>(pos), 0.0f);
        home.push_back(p);
    }
    // Two opponents cross the home row the opposite ways.
    sc.place(sc.player(TeamID::AWAY, 2), 0.0f, 3.0f, 8.0f, 0.0f);
    sc.place(sc.player(TeamID::AWAY, 3), 24.0f, -3.0f, -8.0f, 0.0f);
    std::vector<Ref<cRot>> alone;
    for (cPlayer* p : home) {
        p->rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);
        p->updateRotation(interval);
        alone.push_back(p->rot);
        EXPECT_EQ(p->currRotationData.method, cPerson::RotationMethod::PLAYER);
    }
    // Who is nearest changes within the state: the first player faces one
    // opponent at the first turn's end and another at the state's end.
    ASSERT_NE(home[0]->oldGetRotation(0.3f), home[0]->oldGetRotation(interval));
    for (cPlayer* p : home) p->rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);
    sc.home->updateRotation(interval);
    expectTheFacingsAlone(home, alone, interval);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
}
