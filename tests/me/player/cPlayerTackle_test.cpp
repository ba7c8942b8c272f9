// Challenges and what follows them: a keeper's share in a challenge, the
// style bonus a booking takes away, the kind of tackle a dribbler meets,
// the rebound off a challenge (never back over his own line), headers and
// punches, the loose rebound, and a player going down.
#include "support/NotBuiltYet.h"
#include "support/PitchScene.h"

#include "me/flow/SeController.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cFoul.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cSquad.h"
#include "me/team/cInterception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ME;
using scene::PitchScene;

namespace {

float drawAt(int seed, int n) {
    cRand probe(seed);
    float u = 0.0f;
    for (int i = 0; i < n; ++i) u = probe.Float();
    return u;
}

// Seeds whose n-th draw falls in [lo, hi).
std::vector<int> seedsWithDraw(int n, float lo, float hi, std::size_t count) {
    std::vector<int> out;
    for (int seed = 1; seed < 200000 && out.size() < count; ++seed) {
        const float u = drawAt(seed, n);
        if (u >= lo && u < hi) out.push_back(seed);
    }
    return out;
}

struct TackleScene {
    TackleScene() {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 8);
        opponent = s.player(TeamID::AWAY, 6);
        s.m->prevStateTime = s.m->time - 0.5f;
    }
    cDecisionResult* tackleDecision() const {
        return p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::TACKLE)).get();
    }
    // The challenge to follow up, as the state being chosen for holds it.
    Ref<cPlan> check(cPlayer* tackled, cPlayer* tackler, tackleTypes type) {
        s.m->engineStateInfoTemp = makeRef<cStateInfo>();
        s.m->engineStateInfoTemp->set("checkFoul", makeRef<cFoul>(tackled, tackler, type));
        tackleDecision()->Reset();
        return p->checkTackle(tackleDecision(), 0.0f);
    }
    static cActionTackle* rebound(cPlan* plan) {
        return plan ? dynamic_cast<cActionTackle*>(plan->findFirstActionOfType(cAction::Type::TACKLE)) : nullptr;
    }

    PitchScene s;
    cPlayer* p = nullptr;
    cPlayer* opponent = nullptr;
};

}  // namespace

// With equal raw skills a keeper wins about 98 % of challenges: the other
// player counts with a fiftieth of his skill.
TEST(Challenge, AKeeperWinsAlmostEveryChallenge) {
    TackleScene sc;
    cPlayer* keeper = sc.s.player(TeamID::HOME, 1);
    Ref<v3d> at = makeRef<v3d>(-40.0f, 0.0f, 0.0f);
    const float outfield = sc.p->GetTackleSkill(sc.opponent, at);
    keeper->attributes->oneOnOnes.value = outfield - 0.2f;
    ASSERT_FLOAT_EQ(sc.p->GetTackleSkill(keeper, at), outfield);
    const float share = 0.02f / 1.02f;
    struct Case {
        float lo, hi;
        bool keeperFirst;
        bool keeperWins;
    };
    const Case cases[] = {
        {0.0f, share - 0.001f, true, false},        {share + 0.001f, 1.0f, true, true},
        {0.0f, 1.0f - share - 0.001f, false, true}, {1.0f - share + 0.001f, 1.0f, false, false},
    };
    for (const Case& c : cases) {
        for (int seed : seedsWithDraw(1, c.lo, c.hi, 3)) {
            sc.s.engine->rand->setSeed(seed);
            const cTackleRes r = c.keeperFirst ? sc.p->tackle(keeper, sc.opponent, at, 0.0f)
                                               : sc.p->tackle(sc.opponent, keeper, at, 0.0f);
            EXPECT_EQ(r.winner == keeper, c.keeperWins) << "seed " << seed;
            EXPECT_EQ(r.loser == keeper, !c.keeperWins);
        }
    }
}

TEST(Challenge, ABookedPlayerLosesHisTacklingStyleBonus) {
    TackleScene sc;
    PitchScene::tactics(sc.s.away).tacklingstyle.value = 5;  // the hardest style: +0.13
    sc.s.m->prevTeamInPlay = TeamID::AWAY;
    sc.s.m->prevPlayerOnBall = sc.s.player(TeamID::AWAY, 9)->playerNum;
    Ref<v3d> at = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    const float hard = sc.p->GetTackleSkill(sc.opponent, at);
    ASSERT_TRUE(sc.s.away->squad);
    sc.s.away->squad->giveYC(sc.opponent->playerNum - 1, sc.s.away->squad->time);
    EXPECT_NEAR(hard - sc.p->GetTackleSkill(sc.opponent, at), 0.13f, 1e-6f);
}

// A dribbler faster along the ball's path than the tackler is six times as
// likely to be chopped and a third as likely to be barged; a ball above
// 1.3 m is a header; a tackler with room comes sliding.
TEST(TackleType, WhoIsFasterDecidesBetweenChopAndBarge) {
    TackleScene sc;
    sc.s.place(sc.p, 0.0f, 0.0f, 6.0f, 0.0f);
    sc.s.stageBall(makeRef<v3d>(0.5f, 0.0f, 0.0f));
    sc.s.m->ball->kick(PitchScene::flight(0.5f, 0.0f, 0.0f, 8.0f, 0.0f, 0.0f), true, true);
    Ref<v3d> low = makeRef<v3d>(2.0f, 0.0f, 0.2f);

    const int before = sc.s.seed();
    EXPECT_EQ(sc.p->getTackleType(cInterception(sc.opponent, 3, 0.0f), makeRef<v3d>(2.0f, 0.0f, 1.4f), 0.1f),
              tackleTypes::HEADER);
    EXPECT_EQ(sc.s.seed(), before);

    // Cumulative shares of CHOP, SLIDE, CUT_OFF and BARGE.
    auto typeFor = [](float u, const std::array<float, 4>& w) {
        const float total = w[0] + w[1] + w[2] + w[3];
        const std::array<tackleTypes, 4> kinds{tackleTypes::CHOP, tackleTypes::SLIDE, tackleTypes::CUT_OFF,
                                               tackleTypes::BARGE};
        float c = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            c += w[i];
            if (c / total >= u) return kinds[i];
        }
        return kinds[3];
    };
    struct Case {
        const char* what;
        float opponentVx;
        float space;
        std::array<float, 4> weights;
    };
    const Case cases[] = {
        {"the dribbler is faster", 0.0f, 0.0f, {1.5f, 0.05f, 0.25f, 0.25f / 3.0f}},
        {"the tackler is faster", 9.0f, 0.0f, {0.25f / 3.0f, 0.05f, 0.25f, 1.5f}},
        {"a tackler with room", 9.0f, 2.0f, {0.25f / 3.0f, 10.0f, 0.25f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.s.place(sc.opponent, 4.0f, 0.0f, c.opponentVx, 0.0f);
        int kinds = 0;
        std::array<bool, 8> seen{};
        for (int seed = 500; seed < 560; ++seed) {
            sc.s.engine->rand->setSeed(seed);
            const float u = drawAt(seed, 1);
            const tackleTypes t = sc.p->getTackleType(cInterception(sc.opponent, 3, c.space), low, 0.1f);
            EXPECT_EQ(t, typeFor(u, c.weights)) << "draw " << u;
            if (!seen[static_cast<std::size_t>(t)]) ++kinds;
            seen[static_cast<std::size_t>(t)] = true;
        }
        EXPECT_GE(kinds, 2);
    }
}

// Deep in his half a rebound that would cross his own goal line between
// the corners is turned back (nine times in ten); inside 25 m one into his
// goal mouth always is.
TEST(TackleRebound, NeverBackOverHisOwnLine) {
    TackleScene sc;
    struct Case {
        const char* what;
        float x, y, vx, vy;
        bool zone;       // deep enough for the corner test and its draw
        bool turnsBack;  // when the corner test's draw allows
    };
    const Case cases[] = {
        {"deep, towards his line", -38.0f, 30.0f, -6.0f, 0.0f, true, true},
        {"25 m out, at his goal", -30.0f, 0.0f, -6.0f, 0.0f, false, true},
        {"25 m out, wide of the goal", -30.0f, 0.0f, -4.0f, -4.0f, false, false},
        {"upfield", 0.0f, 0.0f, -6.0f, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed : {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}) {
            sc.s.place(sc.p, c.x, c.y, c.vx, c.vy);
            sc.s.place(sc.opponent, c.x + 1.0f, c.y);  // standing: adds nothing
            sc.s.stageBall(makeRef<v3d>(c.x, c.y, 0.0f));
            sc.s.engine->rand->setSeed(seed);
            Ref<cPlan> plan = sc.check(sc.p, sc.opponent, tackleTypes::FIFTY_FIFTY);
            ASSERT_TRUE(plan);
            EXPECT_EQ(plan->intent, subPlan::TACKLE);
            EXPECT_EQ(sc.tackleDecision()->State(), eDecisionState::COMPLETED);
            EXPECT_EQ(sc.tackleDecision()->scoreData.score, 1.0f);
            cActionTackle* t = TackleScene::rebound(plan);
            ASSERT_NE(t, nullptr);
            // The push, the lift, the corner test's draw, the tackler's share.
            EXPECT_EQ(sc.s.stepsSince(seed), c.zone ? 4 : 3);
            const bool allowed = !c.zone || drawAt(seed, 3) < 0.9f;
            EXPECT_EQ(t->velocity->vx > 0.0f, c.turnsBack && allowed) << "seed " << seed;
            EXPECT_GE(t->velocity->vz, 0.5f);
            EXPECT_LE(t->velocity->vz, 1.0f);
        }
    }
}

TEST(TackleRebound, TheOtherKindsOfFollowUp) {
    TackleScene sc;
    sc.s.place(sc.p, 0.0f, 0.0f, 6.0f, 0.0f);
    sc.s.place(sc.opponent, 1.0f, 0.0f);
    sc.s.stageBall(makeRef<v3d>(0.5f, 0.0f, 0.0f));

    // Too soft a meeting leaves no rebound: rejected, nothing drawn.
    sc.s.place(sc.p, 0.0f, 0.0f);
    int before = sc.s.seed();
    EXPECT_FALSE(sc.check(sc.p, sc.opponent, tackleTypes::FIFTY_FIFTY));
    EXPECT_EQ(sc.tackleDecision()->State(), eDecisionState::REJECTED);
    EXPECT_EQ(sc.s.seed(), before);

    // A player who has left the pitch.
    cPlayer* benched = sc.s.home->playerCache.get(14);
    ASSERT_TRUE(benched);
    ASSERT_FALSE(sc.s.home->players.get(14));
    EXPECT_FALSE(sc.check(benched, sc.opponent, tackleTypes::FIFTY_FIFTY));
    EXPECT_EQ(sc.tackleDecision()->State(), eDecisionState::REJECTED);

    // A header: the outfield player's header plan.
    sc.s.place(sc.p, 0.0f, 0.0f, 6.0f, 0.0f);
    Ref<cPlan> header = sc.check(sc.p, sc.opponent, tackleTypes::HEADER);
    ASSERT_TRUE(header);
    EXPECT_EQ(sc.tackleDecision()->State(), eDecisionState::COMPLETED);
    EXPECT_EQ(sc.tackleDecision()->scoreData.score, 1.0f);

    // A high fifty-fifty for the keeper: he punches it upfield.
    cPlayer* keeper = sc.s.player(TeamID::HOME, 1);
    sc.p = keeper;
    sc.s.place(keeper, -45.0f, 0.0f);
    // A ball lobbed up a second ago, about 2 m up now.
    cMatch::simTime = scene::kStateTime - scene::kLead;
    sc.s.m->ball->kick(PitchScene::flight(-45.0f, 0.0f, 0.0f, 0.0f, 0.0f, 7.0f), true, true);
    cMatch::simTime = scene::kStateTime;
    ASSERT_GT(sc.s.m->ball->getPosition(0.0f)->vz, 1.3f);
    before = sc.s.seed();
    Ref<cPlan> punch = sc.check(keeper, sc.opponent, tackleTypes::FIFTY_FIFTY);
    ASSERT_TRUE(punch);
    EXPECT_EQ(punch->intent, subPlan::PUNCH_BALL);
    EXPECT_EQ(sc.s.stepsSince(before), 3);
    auto* a = dynamic_cast<cActionPunchBall*>(punch->findFirstActionOfType(cAction::Type::PUNCH_BALL));
    ASSERT_NE(a, nullptr);
    const float speed = v3d::length(a->velocity);
    EXPECT_GE(speed, 14.0f - 1e-4f);
    EXPECT_LE(speed, 20.0f + 1e-4f);
    const float flat = std::hypot(a->velocity->vx, a->velocity->vy);
    const float elevation = std::atan2(a->velocity->vz, flat) * 180.0f / 3.1415927f;
    EXPECT_GE(elevation, 30.0f - 1e-3f);
    EXPECT_LE(elevation, 60.0f + 1e-3f);
    EXPECT_GT(a->velocity->vx, 0.0f);
    EXPECT_LE(std::fabs(std::atan2(a->velocity->vy, a->velocity->vx)) * 180.0f / 3.1415927f, 30.0f + 1e-3f);
}

TEST(TackleRebound, TheReboundIsPlayedLooseAndChased) {
    TackleScene sc;
    sc.s.place(sc.p, -1.5f, 0.0f);
    cPlayer* mate = sc.s.player(TeamID::HOME, 9);
    sc.s.place(mate, 12.0f, 0.5f);
    sc.s.stageBall(makeRef<v3d>(0.3f, 0.0f, 0.0f));
    Ref<cPlayResult> r = sc.p->tackle(makeRef<cActionTackle>(makeRef<v3d>(10.0f, 0.0f, 0.5f)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->action, actions::TACKLE);
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->playerOnBall, mate->playerNum);
    EXPECT_TRUE(sc.s.m->fiftyFiftyState);
    Ref<v3d> v = sc.s.m->ball->getVelocity(0.01f);
    EXPECT_GT(v->vx, 9.0f);
}

TEST(Fall, HeLiesForTheFallAndHisTurnStops) {
    TackleScene sc;
    sc.s.place(sc.p, 0.0f, 0.0f, 5.0f, 0.0f);
    const int before = sc.s.seed();
    RUN_OR_SKIP_NOT_BUILT(sc.p->fallOver());
    EXPECT_EQ(sc.s.stepsSince(before), 1);
    ASSERT_FALSE(sc.p->animationList.empty());
    const PlayerAnimation fall = sc.p->animationList.back()->animationID;
    EXPECT_TRUE(fall == PlayerAnimation::FOUL_FALL_ROLL || fall == PlayerAnimation::FOUL_FALL_KNEES ||
                fall == PlayerAnimation::FOUL_FALL_KNEES_PROTEST);
    EXPECT_EQ(sc.p->animationList.back()->time, sc.s.m->time);
    const float length = SeController::GetAnimationLength(fall);
    EXPECT_EQ(sc.p->getIndyType(0.1f), indyTypes::FALLING);
    EXPECT_GE(sc.p->rot->stop, length);
    EXPECT_EQ(sc.p->rot->angvel(sc.p->rot->stop), 0.0f);
}

TEST(TackleRebound, BlockPosIsTowardsHisOwnGoal) {
    TackleScene sc;
    Ref<v3d> b = sc.p->blockPos(makeRef<v3d>(-42.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(b->vx, -44.0f);
    EXPECT_FLOAT_EQ(b->vy, 0.0f);
    Ref<v3d> a = sc.opponent->blockPos(makeRef<v3d>(42.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(a->vx, 44.0f);
}

// The rebound off a challenge deep in his half, then the loose ball chased:
// the same draws after a rollback and on a second engine.
TEST(TackleReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Outcome {
        float vx, vy, vz;
        int onBall;
        float t;
        int seedAfter;
    };
    auto run = [](TackleScene& sc) {
        sc.s.place(sc.p, -38.0f, 25.0f, -5.0f, 1.0f);
        sc.s.place(sc.opponent, -37.5f, 24.0f, 3.0f, 0.0f);
        sc.s.place(sc.s.player(TeamID::HOME, 5), -20.0f, 25.0f);
        sc.s.stageBall(makeRef<v3d>(-38.0f, 25.0f, 0.0f));
        Ref<cPlan> plan = sc.check(sc.p, sc.opponent, tackleTypes::BARGE);
        cActionTackle* t = TackleScene::rebound(plan);
        Ref<cPlayResult> r = sc.p->tackle(t);
        return Outcome{t->velocity->vx, t->velocity->vy, t->velocity->vz, r->playerOnBall, r->t, sc.s.seed()};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.vx, b.vx);
        EXPECT_EQ(a.vy, b.vy);
        EXPECT_EQ(a.vz, b.vz);
        EXPECT_EQ(a.onBall, b.onBall);
        EXPECT_EQ(a.t, b.t);
        EXPECT_EQ(a.seedAfter, b.seedAfter);
    };
    Outcome first{};
    {
        TackleScene a;
        a.s.saveForRollback();
        const int seed = a.s.seed();
        first = run(a);
        a.s.rollBack();
        EXPECT_EQ(a.s.seed(), seed);
        same(first, run(a));
    }
    TackleScene b;
    same(first, run(b));
}
