// Clearances: when a defender panics, which touchline a panic clearance goes
// over, the scores that let a clearance win in a crowded own area, when no
// clearance is offered (and how many draws that costs), both playing
// directions, the direction drawn around the reachable arc's lower edge, and
// the same clearance on a second engine and after a rollback.
#include "support/PitchScene.h"
#include "support/QuickArrays.h"

#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kOpenPlay = static_cast<int>(cSoccerEngine::specialShotTypes::OPEN_PLAY);
constexpr int kFreeKick = static_cast<int>(cSoccerEngine::specialShotTypes::FREE_KICK);
using Highest = cPlayer::cPlanData::eHighestScorer;

// Working weights of 750 (normal) and 80 (panic) while a scene lives.
struct Weights {
    Weights() {
        normal = cMatchSetup::MODDED_CLEAR_WEIGHT->value;
        panic = cMatchSetup::MODDED_CLEAR_PANIC_WEIGHT->value;
        cMatchSetup::MODDED_CLEAR_WEIGHT->value = 750.0f;
        cMatchSetup::MODDED_CLEAR_PANIC_WEIGHT->value = 80.0f;
    }
    ~Weights() {
        cMatchSetup::MODDED_CLEAR_WEIGHT->value = normal;
        cMatchSetup::MODDED_CLEAR_PANIC_WEIGHT->value = panic;
        cMatchSetup::CLEAR_PANIC_CHANCE.RevertValue();
    }
    float normal = 0.0f, panic = 0.0f;
};

// A defender of the side given, the ball at his feet, one opponent at a
// distance from the ball; both sides' positions in the attacking frame of
// the defender's side.
struct ClearScene {
    explicit ClearScene(int seed = 11, TeamID side = TeamID::HOME, int teamPosition = 4) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        cTeam* own = s.m->team(side);
        defender = s.player(side, teamPosition);
        opponent = s.player(cSoccerEngine::otherTeam(side), 9);
        g = static_cast<float>(own->goalDirection);
        s.m->teamInPlay = side;
        s.m->playerOnBall = defender->playerNum;
    }
    // pp: the defender's attacking-frame position; facing in that frame.
    void stage(float x, float y, float facing, float opponentDistance) {
        s.place(defender, g * x, g * y);
        defender->rot = makeRef<cRot>(g < 0.0f ? cRot::clamp(facing + kPi) : facing, 0.0f, 0.0f, 0.0f);
        s.stageBall(makeRef<v3d>(g * x, g * y, 0.0f));
        s.place(opponent, g * (x + opponentDistance), g * y);
        scene::fillQuickArray(s.home);
        scene::fillQuickArray(s.away);
    }
    cDecisionResult* option() const {
        return defender->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::CLEARANCE)).get();
    }
    bool clear(int special = kOpenPlay, float interceptTime = 2.0f) {
        option()->Reset();
        planData = cPlayer::cPlanData();
        return defender->getClearanceScore(option(), special, planData, nullptr, interceptTime, 0.0f);
    }
    cActionLongball* kick() const {
        return option()->plan ? dynamic_cast<cActionLongball*>(option()->plan->actions.back().get()) : nullptr;
    }
    // The landing target in the attacking frame.
    Ref<v3d> target() const { return makeRef<v3d>(g * kick()->passPos->vx, g * kick()->passPos->vy, 0.0f); }

    PitchScene s;
    cPlayer* defender = nullptr;
    cPlayer* opponent = nullptr;
    float g = 1.0f;
    cPlayer::cPlanData planData;
};

}  // namespace

TEST(Clearance, KindsAndScores) {
    Weights w;
    struct Case {
        const char* name;
        int teamPosition;
        float x, y, facing, opponent;
        int passingStyle;
        Highest highest;
        float score;
        float targetY;  // the touchline side, 0 for a normal clearance
    } cases[] = {
        {"deep and pressed, facing upfield: over the +y line", 4, -47, 0, kPi / 2, 2.9f, 2, Highest::CLEARANCE_2,
         800000, 1},
        {"facing a little towards -y: over the -y line", 4, -47, 0, 1.5f, 2.9f, 2, Highest::CLEARANCE_1, 800000, -1},
        {"wide on the +y side: only the +y line", 4, -47, 12, kPi / 2, 2.9f, 2, Highest::CLEARANCE_2, 800000, 1},
        {"the keeper panics harder", 1, -47, 0, kPi / 2, 2.9f, 2, Highest::CLEARANCE_2, 1200000, 1},
        {"calm: a normal clearance", 4, -40, 0, kPi / 2, 8.0f, 2, Highest::CLEARANCE_3, 750, 0},
        {"calm, direct passing style", 4, -40, 0, kPi / 2, 8.0f, 3, Highest::CLEARANCE_3, 760, 0},
        {"calm, long-ball passing style", 4, -40, 0, kPi / 2, 8.0f, 4, Highest::CLEARANCE_3, 760, 0},
        {"an opponent at the ball, no panic", 4, -40, 0, kPi / 2, 2.9f, 2, Highest::CLEARANCE_3, 75750, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene sc(11, TeamID::HOME, c.teamPosition);
        // The calm cases must not panic whatever the draw.
        if (c.highest == Highest::CLEARANCE_3) cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
        else cMatchSetup::CLEAR_PANIC_CHANCE.RevertValue();
        PitchScene::tactics(sc.s.home).passingstyleid.value = static_cast<float>(c.passingStyle);
        sc.stage(c.x, c.y, c.facing, c.opponent);
        ASSERT_TRUE(sc.clear());
        EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
        EXPECT_FLOAT_EQ(sc.option()->scoreData.score, c.score);
        EXPECT_EQ(sc.planData.highestScorer, c.highest);
        EXPECT_FLOAT_EQ(sc.planData.highScore, c.score);
        EXPECT_EQ(sc.option()->plan->intent, subPlan::LONG_BALL);
        ASSERT_NE(sc.kick(), nullptr);
        EXPECT_TRUE(sc.kick()->clearance);
        EXPECT_FLOAT_EQ(sc.kick()->errorRadius, 10.0f);
        Ref<v3d> t = sc.target();
        if (c.targetY > 0.0f) {
            EXPECT_GE(t->vy, 40.0f);
        } else if (c.targetY < 0.0f) {
            EXPECT_LE(t->vy, -30.0f);
            EXPECT_LE(t->vx, 55.0f);
        } else {
            const float length = v3d::dist(t, makeRef<v3d>(c.x, c.y, 0.0f));
            EXPECT_GE(length, 30.0f - 1e-3f);
            EXPECT_LE(length, 45.0f + 1e-3f);
            EXPECT_EQ(sc.kick()->pruneUp, TeamID::BOTH);
        }
    }
}

// Three opponents round the defender's state-start position crowd him.
TEST(Clearance, ACrowdRoundHimWinsTheOwnArea) {
    Weights w;
    cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
    ClearScene sc;
    sc.stage(-40.0f, 0.0f, kPi / 2, 8.0f);
    const float around[3][2] = {{-41.0f, 4.0f}, {-43.0f, -3.5f}, {-37.0f, -3.5f}};
    for (int i = 0; i < 3; ++i) sc.s.place(sc.s.player(TeamID::AWAY, 2 + i), around[i][0], around[i][1]);
    scene::fillQuickArray(sc.s.away);
    ASSERT_TRUE(sc.clear());
    EXPECT_FLOAT_EQ(sc.option()->scoreData.score, 750.0f + 100.0f * 750.0f);
}

TEST(Clearance, PanicByDepthAndPressure) {
    Weights w;
    int panics = 0, calm = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // Within 6 m of his own line with an opponent 2.9 m from the ball he always panics.
        ClearScene deep(seed);
        deep.stage(-47.0f, 0.0f, kPi / 2, 2.9f);
        ASSERT_TRUE(deep.clear());
        EXPECT_NE(deep.planData.highestScorer, Highest::CLEARANCE_3);
        // Further out the draw decides (he faces the -y line enough to clear over it).
        ClearScene out(seed);
        out.stage(-40.0f, 0.0f, 1.3f, 2.9f);
        const bool expectPanic = out.s.peekFloat() < 0.5f;
        ASSERT_TRUE(out.clear());
        EXPECT_EQ(out.planData.highestScorer != Highest::CLEARANCE_3, expectPanic);
        (expectPanic ? panics : calm) += 1;
        // Nobody within 5 m: no panic.
        ClearScene free(seed);
        free.stage(-40.0f, 0.0f, kPi / 2, 5.5f);
        ASSERT_TRUE(free.clear());
        EXPECT_EQ(free.planData.highestScorer, Highest::CLEARANCE_3);
    }
    EXPECT_GT(panics, 0);
    EXPECT_GT(calm, 0);
}

// No clearance leaves the option exactly as it was; the draws taken show how far it got.
TEST(Clearance, NotOfferedLeavesTheOptionUntouched) {
    Weights w;
    struct Case {
        const char* name;
        int special;
        float x, y, facing, opponent, interceptTime;
        bool calm;
        int draws;
    } cases[] = {
        {"a free kick", kFreeKick, -47, 0, kPi / 2, 2.9f, 2.0f, false, 0},
        {"outside the own area", kOpenPlay, -34, 0, kPi / 2, 2.9f, 2.0f, false, 0},
        {"panicking while facing his own goal", kOpenPlay, -47, 0, -kPi / 2, 2.9f, 2.0f, false, 1},
        {"no time to face upfield", kOpenPlay, -40, 0, -kPi / 2, 8.0f, 0.1f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.calm) cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
        else cMatchSetup::CLEAR_PANIC_CHANCE.RevertValue();
        ClearScene sc;
        sc.stage(c.x, c.y, c.facing, c.opponent);
        sc.planData.highScore = 5.0f;
        sc.option()->Reset();
        const int before = sc.s.seed();
        cPlayer::cPlanData data;
        data.highScore = 5.0f;
        EXPECT_FALSE(sc.defender->getClearanceScore(sc.option(), c.special, data, nullptr, c.interceptTime, 0.0f));
        EXPECT_EQ(sc.option()->State(), eDecisionState::IGNORED);
        EXPECT_EQ(sc.option()->scoreData.score, -1.0f);
        EXPECT_FALSE(sc.option()->plan);
        EXPECT_EQ(data.highScore, 5.0f);
        EXPECT_EQ(data.highestScorer, Highest::NONE);
        EXPECT_EQ(sc.s.stepsSince(before), c.draws);
    }
}

// The same clearance for a side attacking the other way, mirrored.
TEST(Clearance, BothPlayingDirections) {
    Weights w;
    for (bool panic : {true, false}) {
        SCOPED_TRACE(panic);
        if (panic) cMatchSetup::CLEAR_PANIC_CHANCE.RevertValue();
        else cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
        const float x = panic ? -47.0f : -40.0f;
        const float opp = panic ? 2.9f : 8.0f;
        ClearScene home(21, TeamID::HOME);
        home.stage(x, 3.0f, 1.45f, opp);
        ClearScene away(21, TeamID::AWAY);
        away.stage(x, 3.0f, 1.45f, opp);
        ASSERT_TRUE(home.clear());
        ASSERT_TRUE(away.clear());
        EXPECT_EQ(home.planData.highestScorer, away.planData.highestScorer);
        EXPECT_NEAR(home.kick()->passPos->vx, -away.kick()->passPos->vx, 1e-3f);
        EXPECT_NEAR(home.kick()->passPos->vy, -away.kick()->passPos->vy, 1e-3f);
    }
}

// Facing straight upfield with time to spare, the reachable arc is the 15
// degree kick arc, and the direction is drawn round its lower edge: never
// to the +y side of straight upfield, never more than 30 degrees off it.
TEST(Clearance, TheDirectionIsDrawnAroundTheArcsLowerEdge) {
    Weights w;
    cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ClearScene sc(seed);
        sc.stage(-40.0f, 0.0f, kPi / 2, 8.0f);
        ASSERT_TRUE(sc.clear(kOpenPlay, 5.0f));
        Ref<v3d> t = sc.target();
        const float angle = std::atan2(t->vx + 40.0f, -t->vy);
        EXPECT_LE(angle, kPi / 2 + 1e-4f);
        EXPECT_GE(angle, kPi / 3 - 1e-4f);
    }
}

TEST(Clearance, TheSameClearanceOnASecondEngineAndAfterARollback) {
    Weights w;
    for (bool panic : {true, false}) {
        SCOPED_TRACE(panic);
        if (panic) cMatchSetup::CLEAR_PANIC_CHANCE.RevertValue();
        else cMatchSetup::CLEAR_PANIC_CHANCE.ModifyValue(0.0f);
        auto run = [panic](ClearScene& sc) {
            const int before = sc.s.seed();
            EXPECT_TRUE(sc.clear());
            // The panic draw, the spot's two draws and the curl; or the panic
            // draw, four for the direction, one for the length and the curl.
            EXPECT_EQ(sc.s.stepsSince(before), panic ? 4 : 7);
            return std::make_pair(sc.kick()->passPos->vx, sc.kick()->passPos->vy);
        };
        ClearScene a(33);
        a.stage(panic ? -47.0f : -40.0f, 2.0f, kPi / 2, panic ? 2.9f : 8.0f);
        a.s.saveForRollback();
        const auto first = run(a);
        a.s.rollBack();
        EXPECT_EQ(run(a), first);
        ClearScene b(33);
        b.stage(panic ? -47.0f : -40.0f, 2.0f, kPi / 2, panic ? 2.9f : 8.0f);
        EXPECT_EQ(run(b), first);
    }
}

// The unscored clearance from the state start: over the touchline he faces,
// or a short ball upfield when he faces neither.
TEST(Clearance, AClearanceFromTheStateStart) {
    ClearScene over;
    over.stage(-47.0f, 0.0f, kPi / 2, 8.0f);
    Ref<cActionLongball> a = over.defender->controlClearance();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->clearance);
    EXPECT_GE(a->passPos->vy, 40.0f);

    ClearScene back;
    back.stage(-30.0f, 0.0f, -kPi / 2, 8.0f);  // facing his own goal, away from both touchline segments
    Ref<cActionLongball> b = back.defender->controlClearance();
    ASSERT_TRUE(b);
    const float length = v3d::dist(b->passPos, makeRef<v3d>(-30.0f, 0.0f, 0.0f));
    EXPECT_GE(length, 10.0f - 1e-3f);
    EXPECT_LE(length, 17.0f + 1e-3f);
    EXPECT_GT(b->passPos->vx, -30.0f);  // within 15 degrees of upfield
}
