// Goalkeeping: the keeper's option, catches kept in his area or let go,
// punches, the save of a reached shot (held or pushed away), the push away
// itself, dives from the spot, dives at shots going wide, the dive's run,
// and the same draws on a second engine and after a rollback.
#include "support/ShotScene.h"

#include "me/flow/cStateInfo.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerActions.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace ME;
using scene::ShotScene;

namespace {

cDecisionResult& keeperOption(cPlayerDecisions& set) {
    return *set.results.at(static_cast<std::size_t>(eOnBallDecisions::KEEPER_ACTION));
}

bool hasAnimation(const cPlayer* p, PlayerAnimation id) {
    for (const auto& a : p->animationList)
        if (a->animationID == id) return true;
    return false;
}

// The state after a shot the keeper reached: AWAY's keeper in play, the
// shooter the previous player on the ball, the ball arriving at him.
struct SaveScene {
    explicit SaveScene(int seed = 11) : t(seed) {
        cMatch& m = *t.s.m;
        m.engineState = engineStates::KEEPER_MAKING_SAVE;
        m.teamInPlay = TeamID::AWAY;
        m.playerOnBall = t.keeper->playerNum;
        m.prevTeamInPlay = TeamID::HOME;
        m.prevPlayerOnBall = t.shooter->playerNum;
        m.prevEngineStateInfo = makeRef<cStateInfo>();
        m.prevEngineStateInfo->set("shotTaker", static_cast<std::int32_t>(t.shooter->playerNum));
        m.engineStateInfo = makeRef<cStateInfo>();
        m.engineStateInfo->set("shotPos", makeRef<v3d>(30.0f, 0.0f, 0.0f));
        m.engineStateInfo->set("saveMethod", static_cast<std::int32_t>(3));
        m.engineStateInfo->set("players", std::vector<cPlayerID>{cPlayerID(t.shooter->playerNum, TeamID::HOME),
                                                                 cPlayerID(6, TeamID::HOME)});
        t.s.place(t.shooter, 30.0f, 0.0f);
        t.keeperAt(50.0f, 0.0f);
    }
    // The ball reaching him at speed from shotFrom, kicked kickedAgo seconds ago.
    void ballArriving(float speed, float height, float kickedAgo) {
        t.s.m->ball->kickTime = t.s.m->time - kickedAgo;
        t.passing(50.2f, 0.0f, height, speed, 0.0f, 0.0f);
        t.s.m->ball->kickTime = t.s.m->time - kickedAgo;
    }
    ShotScene t;
};

}  // namespace

TEST(KeeperOption, NeverABallATeamMatePlayedHim) {
    ShotScene t;
    t.keeperAt(50.0f, 0.0f);
    t.ballAt(49.0f, 0.0f);
    struct Case {
        bool preselect;
        TeamID side;
        int from;
        bool plan;
    };
    const int mate = t.s.player(TeamID::AWAY, 5)->playerNum;
    for (const Case& c : {Case{true, TeamID::AWAY, mate, false}, Case{true, TeamID::AWAY, 1, true},
                          Case{true, TeamID::HOME, 9, true}, Case{false, TeamID::AWAY, mate, false},
                          Case{false, TeamID::HOME, mate, true}}) {
        t.s.m->teamInPlay = t.s.m->prevTeamInPlay = TeamID::HOME;
        t.s.m->playerOnBall = t.s.m->prevPlayerOnBall = 9;
        if (c.preselect) {
            t.s.m->teamInPlay = c.side;
            t.s.m->playerOnBall = c.from;
        } else {
            t.s.m->prevTeamInPlay = c.side;
            t.s.m->prevPlayerOnBall = c.from;
        }
        Ref<cPlayerOnBallDecisions> set = makeRef<cPlayerOnBallDecisions>();
        EXPECT_EQ(t.keeper->getKeeperActionScore(&keeperOption(*set), c.preselect, 0.0f), c.plan);
        const cDecisionResult& r = keeperOption(*set);
        EXPECT_EQ(r.state, c.plan ? eDecisionState::COMPLETED : eDecisionState::REJECTED);
        if (c.plan) {
            ASSERT_TRUE(r.plan);
            EXPECT_EQ(r.plan->intent, subPlan::CATCH_BALL);
            EXPECT_EQ(r.plan->actions.at(0)->type, cAction::Type::CATCH_BALL);
            EXPECT_FLOAT_EQ(r.scoreData.score, cMatchSetup::MODDED_CATCH_WEIGHT->value * 4000000.0f);
        } else {
            EXPECT_FALSE(r.plan);
        }
    }
}

TEST(KeeperOption, AHighBallUnderChallengeIsPunched) {
    ShotScene t;
    t.keeperAt(50.0f, 0.0f);
    t.hover(50.0f, 0.0f, 2.0f);
    t.s.place(t.s.player(TeamID::HOME, 9), 49.0f, 0.5f);
    Ref<cPlayerOnBallDecisions> set = makeRef<cPlayerOnBallDecisions>();
    // Challenged in the air he punches it.
    EXPECT_TRUE(t.keeper->getKeeperActionScore(&keeperOption(*set), true, 0.0f));
    EXPECT_EQ(keeperOption(*set).plan->intent, subPlan::PUNCH_BALL);
    // Without a challenger near him he catches it.
    t.s.place(t.s.player(TeamID::HOME, 9), 45.0f, 0.0f);
    EXPECT_TRUE(t.keeper->getKeeperActionScore(&keeperOption(*set), true, 0.0f));
    EXPECT_EQ(keeperOption(*set).plan->intent, subPlan::CATCH_BALL);
}

TEST(KeeperCatch, HeldAndCarriedOutOfHisGoalMouth) {
    struct Case {
        float z;
        PlayerAnimation anim;
        bool smother;
    };
    for (const Case& c :
         {Case{0.3f, PlayerAnimation::GK_SCOOP, true}, Case{1.2f, PlayerAnimation::GK_CHEST_CATCH, false},
          Case{2.1f, PlayerAnimation::GK_JUMP_CATCH, false}}) {
        SaveScene k;
        k.t.keeper->playerHeight = 1.8f;
        k.t.hover(50.0f, 0.0f, c.z);
        k.t.s.m->ScoopFlag = false;
        const float before = k.t.keeper->confidence->get(0.0f);
        Ref<cPlayResult> r = k.t.keeper->keeperCatchBall(false, 0, true);
        EXPECT_EQ(r->engineState, engineStates::KEEPER_KICK_PREPARE) << "height " << c.z;
        EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
        EXPECT_EQ(r->playerOnBall, k.t.keeper->playerNum);
        EXPECT_EQ(static_cast<int>(r->action), 0);
        EXPECT_EQ(r->engineStateInfo->has("Smother"), c.smother);
        EXPECT_EQ(k.t.s.m->ScoopFlag, c.smother);
        EXPECT_TRUE(hasAnimation(k.t.keeper, c.anim));
        EXPECT_GT(k.t.keeper->confidence->get(0.0f), before);
        // He walks 2 m out, the ball in his hands, and faces up the pitch (-x for AWAY).
        EXPECT_NEAR(k.t.keeper->getPosition(r->t)->vx, 48.0f, 0.05f);
        EXPECT_EQ(k.t.s.m->ball->getPlayer(r->t), k.t.keeper);
        EXPECT_NEAR(k.t.keeper->rot->angle(r->t + 2.0f), -1.5707964f, 1e-3f);
    }
}

TEST(KeeperCatch, OutsideHisAreaHeCannotHoldIt) {
    SaveScene k;
    k.t.keeperAt(33.0f, 0.0f);
    k.t.passing(33.2f, 0.0f, 1.0f, 15.0f, 0.0f, 0.0f);
    Ref<cPlayResult> r = k.t.keeper->keeperCatchBall(false, 0, true);
    EXPECT_NE(r->engineState, engineStates::KEEPER_KICK_PREPARE);
    EXPECT_EQ(k.t.s.m->ball->getPlayer(0.5f), nullptr);
    EXPECT_TRUE(hasAnimation(k.t.keeper, PlayerAnimation::DIVE_START));  // pushed away
    // Let go without a push, the ball is played on at once (the distribution's
    // clearance, long ball or ball into space): he does not hold it.
    SaveScene d;
    d.t.keeperAt(33.0f, 0.0f);
    d.t.passing(33.2f, 0.0f, 1.0f, 15.0f, 0.0f, 0.0f);
    Ref<cPlayResult> played = d.t.keeper->keeperCatchBall(false, 0, false);
    ASSERT_TRUE(played);
    EXPECT_NE(played->engineState, engineStates::KEEPER_KICK_PREPARE);
}

TEST(KeeperSave, OnlyWhileHisSideIsInPlayOrInAShootout) {
    SaveScene k;
    k.ballArriving(10.0f, 1.0f, 1.0f);
    k.t.s.m->teamInPlay = TeamID::HOME;
    const int before = k.t.s.seed();
    EXPECT_FALSE(k.t.keeper->processKeeperMakingSave(false, 0));
    EXPECT_EQ(k.t.s.stepsSince(before), 0);
    // In a shoot-out he always pushes it away.
    Ref<cPlayResult> r = k.t.keeper->processKeeperMakingSave(true, 1);
    ASSERT_TRUE(r);
    EXPECT_NE(r->engineState, engineStates::KEEPER_KICK_PREPARE);
    EXPECT_TRUE(k.t.s.m->fiftyFiftyState);
    EXPECT_EQ(k.t.s.m->engineStateInfo->getInt("keeper"), k.t.keeper->playerNum);
    EXPECT_EQ(r->engineStateInfo->getInt("saveMethod"), 3);
    EXPECT_FALSE(r->engineStateInfo->has("shotInfo"));
    EXPECT_TRUE(hasAnimation(k.t.keeper, PlayerAnimation::DIVE_START));
}

// Outside a shoot-out the formations react to the save once the choice
// between holding and pushing away is made.
TEST(KeeperSave, HeldOrPushedAway) {
    struct Case {
        float speed;
        float kickedAgo;
        float handling;
        bool held;
    };
    for (const Case& c : {Case{10.0f, 1.0f, 1.0f, true}, Case{30.0f, 0.2f, 0.0f, false}}) {
        SaveScene k;
        k.t.keeper->attributes->handling.value = c.handling;
        k.ballArriving(c.speed, 1.0f, c.kickedAgo);
        const int catches = k.t.s.m->debugCatches[1];
        EXPECT_TRUE(k.t.keeper->processKeeperMakingSave(false, 0));
        EXPECT_EQ(k.t.s.m->formationParams.scenario, FormationScenario::KeeperSave);
        EXPECT_EQ(k.t.s.m->debugCatches[1], catches + (c.held ? 1 : 0));
        EXPECT_EQ(k.t.s.m->ball->getPlayer(0.5f) == k.t.keeper, c.held);
    }
    // A very hard shot from close in is always pushed away, whatever his handling and the draw.
    for (int seed = 1; seed <= 8; ++seed) {
        SaveScene k(seed);
        k.t.keeper->attributes->handling.value = 1.0f;
        k.t.s.m->engineStateInfo->set("shotPos", makeRef<v3d>(44.0f, 0.0f, 0.0f));
        k.ballArriving(26.0f, 1.0f, 1.0f);
        EXPECT_TRUE(k.t.keeper->processKeeperMakingSave(false, 0));
        EXPECT_EQ(k.t.s.m->debugCatches[1], 0) << "seed " << seed;
    }
}

// With formations from the opposition's positions off, both sides run into
// formation around the saved ball at once instead of leaving it to the state.
TEST(KeeperSave, WithoutFormationParametersBothSidesMoveAtOnce) {
    SaveScene k;
    MatchDebugSettings& settings = MatchDebugSettings::Instance();
    const bool before = settings.debugFormationsFromOppositionPositions;
    settings.debugFormationsFromOppositionPositions = false;
    k.t.s.m->formationParams.Reset();
    k.ballArriving(10.0f, 1.0f, 1.0f);
    cPlayer* home = k.t.s.player(TeamID::HOME, 9);
    cPlayer* away = k.t.s.player(TeamID::AWAY, 9);
    const int homeSections = home->newRun->sectionsCount();
    const int awaySections = away->newRun->sectionsCount();
    EXPECT_TRUE(k.t.keeper->processKeeperMakingSave(false, 0));
    settings.debugFormationsFromOppositionPositions = before;
    EXPECT_NE(k.t.s.m->formationParams.scenario, FormationScenario::KeeperSave);
    EXPECT_GT(home->newRun->sectionsCount(), homeSections);
    EXPECT_GT(away->newRun->sectionsCount(), awaySections);
}

TEST(KeeperSave, PushedAwayFromHisGoal) {
    for (int seed = 1; seed <= 12; ++seed) {
        SaveScene k(seed);
        k.ballArriving(20.0f, 0.5f, 1.0f);
        const float before = k.t.keeper->confidence->get(0.0f);
        Ref<cPlayResult> r = k.t.keeper->keeperDeflectBall(0.1f, 0);
        ASSERT_TRUE(r);
        // AWAY defends +52: the ball leaves away from it, or past a post.
        Ref<v3d> v = k.t.s.m->ball->currentP3d->kickVelocity;
        Ref<v3d> b = k.t.s.m->ball->currentP3d->kickPosition;
        if (v->vx > 0.0f) {
            const float y = b->vy + v->vy * (52.0f - b->vx) / v->vx;
            EXPECT_GE(std::fabs(y), 3.8f) << "seed " << seed;
        }
        EXPECT_LE(v->vz, 12.0f);
        EXPECT_GT(k.t.keeper->confidence->get(0.0f), before);
        EXPECT_TRUE(hasAnimation(k.t.keeper, PlayerAnimation::DIVE_START));
    }
}

// The dive against the shot is the one from the shooter, who is always an
// opponent: the side last in play may be his own when a team-mate touched
// the ball on its way, and then the shooter is still looked for among the
// opponents, never his team-mate of the same number.
TEST(KeeperSave, TheDiveIsAgainstTheOpposingShooterWhoeverTouchedTheBallLast) {
    for (const TeamID last : {TeamID::HOME, TeamID::AWAY}) {
        SCOPED_TRACE(last == TeamID::HOME ? "the shooter's side last" : "his own side last");
        SaveScene k;
        k.t.s.place(k.t.shooter, 30.0f, 10.0f);
        cPlayer* namesake = k.t.s.m->team(TeamID::AWAY)->players.get(k.t.shooter->playerNum);
        ASSERT_TRUE(namesake);
        ASSERT_NE(namesake, k.t.keeper);
        k.t.s.place(namesake, 30.0f, -10.0f);
        k.t.s.m->prevTeamInPlay = last;
        k.ballArriving(20.0f, 0.5f, 1.0f);
        k.t.keeper->keeperDeflectBall(0.1f, 0);
        const cPlayerAnimation* dive = nullptr;
        for (const auto& a : k.t.keeper->animationList)
            if (a->animationID == PlayerAnimation::DIVE_START) dive = a.get();
        ASSERT_TRUE(dive);
        // From the shooter at +10 the ball at the keeper's right needs no mirrored dive.
        EXPECT_FALSE(dive->mirror);
    }
}

// Standing still, he only turns the ball aside: it leaves no faster than it came.
TEST(KeeperSave, AStillKeepersPushNeverSpeedsTheBallUp) {
    for (int seed = 1; seed <= 12; ++seed) {
        SaveScene k(seed);
        k.ballArriving(20.0f, 1.5f, 1.0f);
        const float in = v3d::length(k.t.s.m->ball->getVelocity(0.0f));
        k.t.keeper->keeperDeflectBall(0.1f, 0);
        Ref<v3d> out = k.t.s.m->ball->currentP3d->kickVelocity;
        // A ball towards the goal mouth may be lifted over the bar by 8 m/s.
        EXPECT_LE(v3d::getLengthXY(out), in + 1e-3f) << "seed " << seed;
    }
}

TEST(KeeperPunch, ThePunchedBallIsChased) {
    ShotScene t;
    t.keeperAt(50.0f, 0.0f);
    t.hover(50.0f, 0.0f, 2.2f);
    t.s.m->teamInPlay = TeamID::AWAY;
    t.s.m->playerOnBall = t.keeper->playerNum;
    Ref<cActionPunchBall> punch = makeRef<cActionPunchBall>(makeRef<v3d>(-14.0f, 3.0f, 9.0f));
    Ref<cPlayResult> r = t.keeper->keeperPunchBall(punch);
    EXPECT_EQ(r->action, actions::PUNCH_BALL);
    EXPECT_TRUE(hasAnimation(t.keeper, PlayerAnimation::GK_PUNCH));
    EXPECT_FLOAT_EQ(t.s.m->ball->currentP3d->kickVelocity->vx, -14.0f);
    EXPECT_EQ(t.s.m->ball->getPlayer(0.5f), nullptr);
}

// From the spot he reads the kick when his first draw beats his penalty
// saving and the taker's draw does not beat the read; otherwise he guesses
// a side 1.33 to 3.16 m out.
TEST(KeeperDive, FromTheSpotHeReadsOrGuesses) {
    auto dives = [](float saving, float taking, int& reads) {
        reads = 0;
        for (int seed = 1; seed <= 30; ++seed) {
            ShotScene t(seed);
            t.keeper->attributes->savingPenalties.value = saving;
            t.shooter->attributes->penalties.value = taking;
            t.ballAt(41.0f, 0.0f);
            t.keeperAt(51.8f, 0.0f);
            t.userShot(52.0f, -0.5f, 0.5f, 0.5f);
            Ref<cActionShoot> a = t.action();
            a->specialType = cSoccerEngine::specialShotTypes::PEN;
            t.shooter->shoot(a);
            ASSERT_TRUE(t.s.m->engineStateInfo->getBool("dive"));
            v3d* p = t.keeper->debugDivePos;
            EXPECT_FLOAT_EQ(p->vx, 51.5f);
            if (std::fabs(p->vy) < 1.0f) {
                ++reads;
                EXPECT_LT(p->vy, 0.0f);  // the right way
            } else {
                EXPECT_GE(std::fabs(p->vy), 3.16f - 1.83f - 1e-4f);
                EXPECT_LE(std::fabs(p->vy), 3.16f + 1e-4f);
            }
        }
    };
    int good = 0, poor = 0;
    dives(1.0f, 0.0f, good);
    dives(0.0f, 1.0f, poor);
    EXPECT_GT(good, 18);
    EXPECT_LT(poor, 4);
}

TEST(KeeperDive, AShotMissingTheMouthIsDivedAtButNeverSaved) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    t.keeperAt(51.5f, 4.5f);
    t.userShot(52.0f, 5.0f, 1.0f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_TRUE(t.s.m->engineStateInfo->getBool("dive"));
    EXPECT_EQ(t.keeper->getIndyType(0.0f), indyTypes::DIVING);
}

TEST(KeeperDive, TheDiveVectorsSide) {
    ShotScene t;
    struct Case {
        float kx, ky, px, py;
        float side;
    };
    // The side is -1 when the dive point lies anticlockwise of the kicker
    // seen from the keeper, +1 otherwise; it flips with the dive point.
    for (const Case& c : {Case{30.0f, 0.0f, 51.0f, 2.0f, 1.0f}, Case{30.0f, 0.0f, 51.0f, -2.0f, -1.0f},
                          Case{-30.0f, 0.0f, -51.0f, 2.0f, -1.0f}, Case{-30.0f, 0.0f, -51.0f, -2.0f, 1.0f}}) {
        Ref<v3d> keeper = makeRef<v3d>(c.px > 0.0f ? 50.0f : -50.0f, 0.0f, 0.0f);
        Ref<v3d> kicker = makeRef<v3d>(c.kx, c.ky, 0.0f);
        Ref<v3d> dive = makeRef<v3d>(c.px, c.py, 1.5f);
        Ref<v3d> v = t.keeper->CalculateDiveVector(kicker, keeper, dive);
        EXPECT_FLOAT_EQ(v->vx, c.side);
        EXPECT_FLOAT_EQ(v->vy, c.py);
        EXPECT_FLOAT_EQ(v->vz, 1.5f);
        EXPECT_FLOAT_EQ(t.keeper->debugDivePos->vy, c.py);
    }
}

TEST(KeeperDive, HeDivesLiesAndGetsUp) {
    ShotScene t;
    t.keeperAt(51.0f, 0.0f);
    Ref<v3d> target = makeRef<v3d>(51.0f, 2.5f, 0.8f);
    Ref<v3d> dive = makeRef<v3d>(1.0f, 2.5f, 0.8f);
    const float r = t.keeper->keeperDive(nullptr, target, 1.0f, 1, dive, false);
    EXPECT_FLOAT_EQ(r, 1.0f - 0.666f);
    EXPECT_TRUE(t.keeper->moved);
    // He sets off at t2 = 0.334 s, covers the ground and slides on, then lies there.
    const float t2 = 1.0f - 0.666f;
    EXPECT_LT(v3d::distXY(t.keeper->getPosition(0.0f), makeRef<v3d>(51.0f, 0.0f, 0.0f)), 0.01f);
    const float t3 = t2 + 0.5f;
    const float dived = t.keeper->getPosition(t3)->vy;
    Ref<v3d> down = t.keeper->getPosition(t3 + 0.25f);
    EXPECT_GT(dived, 1.5f);
    EXPECT_NEAR(down->vy - dived, 0.25f * dived, 0.02f);  // the slide
    EXPECT_LT(v3d::distXY(t.keeper->getPosition(t2 + 1.5f), down), 0.01f);
    EXPECT_TRUE(t.keeper->playerActions->IsPerformingAction(playerAction::DIVING, t2));
    EXPECT_FALSE(t.keeper->playerActions->IsPerformingAction(playerAction::DIVING, t2 - 0.01f));
}

TEST(KeeperArea, ClampedIntoHisOwnArea) {
    ShotScene t;
    struct Case {
        float x, y, delta;
        float cx, cy;
    };
    for (const Case& c : {Case{-30.0f, 0.0f, 1.0f, -36.5f, 0.0f}, Case{-45.0f, 25.0f, 1.0f, -45.0f, 19.15f},
                          Case{-45.0f, -25.0f, 0.0f, -45.0f, -20.15f}, Case{-40.0f, 5.0f, 1.0f, -40.0f, 5.0f}}) {
        Ref<v3d> p = makeRef<v3d>(c.x, c.y, 0.0f);
        t.keeper->clampToPenaltyArea(p, c.delta);
        EXPECT_FLOAT_EQ(p->vx, c.cx);
        EXPECT_FLOAT_EQ(p->vy, c.cy);
    }
    t.s.m->teamInPlay = TeamID::AWAY;
    EXPECT_TRUE(t.keeper->CheckPlayerExists(t.keeper->playerNum));
    EXPECT_EQ(t.keeper->ConvertPlayerNumToPlayer(t.shooter->playerNum, TeamID::HOME), t.shooter);
    EXPECT_EQ(t.keeper->ConvertPlayerNumToPlayer(99, TeamID::UNDEFINED), nullptr);
}

TEST(KeeperSave, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Outcome {
        std::int32_t state;
        TeamID team;
        std::int32_t onBall;
        float t, vx, vy;
        int steps;
    };
    auto save = [](SaveScene& k) {
        const int before = k.t.s.seed();
        Ref<cPlayResult> r = k.t.keeper->processKeeperMakingSave(true, 1);
        Ref<v3d> v = k.t.s.m->ball->currentP3d->kickVelocity;
        return Outcome{r->engineState, r->teamInPlay, r->playerOnBall, r->t, v->vx, v->vy, k.t.s.stepsSince(before)};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.team, b.team);
        EXPECT_EQ(a.onBall, b.onBall);
        EXPECT_EQ(a.t, b.t);
        EXPECT_EQ(a.vx, b.vx);
        EXPECT_EQ(a.vy, b.vy);
        EXPECT_EQ(a.steps, b.steps);
    };
    Outcome first{};
    {
        SaveScene a(41);
        a.ballArriving(18.0f, 1.0f, 1.0f);
        a.t.s.place(a.t.s.player(TeamID::HOME, 10), 42.0f, 3.0f);
        a.t.s.place(a.t.s.player(TeamID::AWAY, 4), 42.0f, -3.0f);
        a.t.s.saveForRollback();
        first = save(a);
        EXPECT_GE(first.steps, 3);
        a.t.s.rollBack();
        same(save(a), first);
    }
    SaveScene b(41);
    b.ballArriving(18.0f, 1.0f, 1.0f);
    b.t.s.place(b.t.s.player(TeamID::HOME, 10), 42.0f, 3.0f);
    b.t.s.place(b.t.s.player(TeamID::AWAY, 4), 42.0f, -3.0f);
    same(save(b), first);
}
