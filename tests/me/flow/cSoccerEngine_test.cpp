/*
 * Checks the engine root from construction to teardown, with its static pitch geometry, its
 * weighted random picks and its refusal of bad input. Building a root makes it current through the
 * static Engine::instance, and cMatch::instance points to its match, so the tests share that state
 * and keep their roots local. The pick tests set the generator's seed by hand to make the chosen
 * entry predictable.
 */
#include "me/flow/cSoccerEngine.h"
#include "me/flow/SeController.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/SeFixtureInfo.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

using Engine = cSoccerEngine;

// Seed whose next draw has raw value raw (raw times the inverse of 16807 modulo 2^31 - 1).
int seedBefore(long long raw) { return static_cast<int>(raw % 2147483647 * 1407677000LL % 2147483647); }

Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

}  // namespace

TEST(cSoccerEngineTest, ConstructionSetsUpTheRoot) {
    Engine e(77, nullptr);
    EXPECT_EQ(Engine::instance, &e);
    EXPECT_EQ(e.rand->getSeed(), 77);
    ASSERT_TRUE(e.matchSetup);
    ASSERT_TRUE(e.match);
    ASSERT_TRUE(e.places);
    EXPECT_TRUE(e.places->goal[1]);
    EXPECT_EQ(e.celebrationChances.size(), 13u);
    EXPECT_EQ(e.flourishChances.size(), 7u);
    EXPECT_EQ(e.backGroundFlourishChances.size(), 7u);
    {
        // The inner root replaces e as the current one, and its destruction clears the pointer
        // without handing it back to e, although e is still alive.
        Engine newer(5, nullptr);
        EXPECT_EQ(Engine::instance, &newer);
    }
    // The newest root went away: nothing is left pointing at it.
    EXPECT_EQ(Engine::instance, nullptr);
}

TEST(cSoccerEngineTest, SkillSkewsAndConstants) {
    ASSERT_EQ(Engine::skillSkews.size(), 31u);
    EXPECT_EQ(Engine::skillSkews.front().first, "aerialAbility");
    EXPECT_EQ(Engine::skillSkews.back().first, "shotStopping");
    // EXPECT_EQ compares floats exactly, so these literals carry the rounding of their derivation.
    // A length of 104 gives a third of 34.666668; half minus a third ends on 17.333332, while a
    // sixth ends on the neighbouring float 17.333334.
    EXPECT_EQ(Engine::pitchThirdLength, 34.666668f);
    EXPECT_EQ(Engine::pitchHalfMinusThird, 17.333332f);
    EXPECT_EQ(Engine::pitchLengthMinusThird, 69.333328f);
    EXPECT_EQ(Engine::pitchSixthLength, 17.333334f);
}

TEST(cSoccerEngineTest, OtherTeam) {
    EXPECT_EQ(Engine::otherTeam(TeamID::HOME), TeamID::AWAY);
    EXPECT_EQ(Engine::otherTeam(TeamID::AWAY), TeamID::HOME);
    EXPECT_EQ(Engine::otherTeam(TeamID::UNDEFINED), TeamID::HOME);
    EXPECT_EQ(Engine::otherTeam(TeamID::BOTH), TeamID::HOME);
}

TEST(cSoccerEngineTest, PitchAndBoxTests) {
    Engine e(1, nullptr);
    EXPECT_TRUE(Engine::isOnPitch(V(0, 0), 0));
    // The edges at x 52 and y -39 already count as off the pitch. The second argument shifts them:
    // 51.5 fails with 1, and 52.5 passes with -1.
    EXPECT_FALSE(Engine::isOnPitch(V(52, 0), 0));
    EXPECT_FALSE(Engine::isOnPitch(V(0, -39), 0));
    EXPECT_FALSE(Engine::isOnPitch(V(51.5f, 0), 1));
    EXPECT_TRUE(Engine::isOnPitch(V(52.5f, 0), -1));

    // The sign picks the end: (-40, 5) is inside for -1 and outside for 1. The line at 35.5 lies
    // 16.5 in from the goal line at 52, the six-yard line at 46.5 lies 5.5 in.
    EXPECT_TRUE(e.inPenaltyArea(V(-40, 5), -1));
    EXPECT_FALSE(e.inPenaltyArea(V(-40, 5), 1));
    EXPECT_TRUE(e.inPenaltyArea(V(40, 5), 1));
    EXPECT_FALSE(e.inPenaltyArea(V(35.5f, 0), 1));  // on the line is outside
    EXPECT_FALSE(e.inPenaltyArea(V(40, 20.15f), 1));
    EXPECT_TRUE(e.InSixYardBox(V(-50, -9), -1));
    EXPECT_FALSE(e.InSixYardBox(V(46.5f, 0), 1));
    EXPECT_FALSE(e.InSixYardBox(V(50, 9.2f), 1));
}

TEST(cSoccerEngineTest, SubstituteEntrances) {
    Engine e(1, nullptr);
    e.InitSubEntrancePlaces(5);
    ASSERT_EQ(e.places->subEntrance.size(), 5u);
    // Entrances start at x 0.5 and go up by 1.5, so the fifth is at 0.5 + 4 * 1.5 = 6.5. They
    // stand 0.5 beyond the sideline at y -39.
    const float xs[] = {0.5f, 2.0f, 3.5f, 5.0f, 6.5f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(e.places->subEntrance[i]->vx, xs[i]);
        EXPECT_FLOAT_EQ(e.places->subEntrance[i]->vy, -39.5f);
    }
    e.InitSubEntrancePlaces(0);
    EXPECT_TRUE(e.places->subEntrance.empty());
}

TEST(cSoccerEngineTest, WeightedPicksAtTheEdgesOfTheirTables) {
    Engine e(1, nullptr);
    struct Case {
        long long raw;
        Engine::celebTypes celeb;
        Engine::flourishTypes flourish;
        Engine::backgroundFlourishTypes background;
    };
    // The draw is scaled by a table's total weight: 620000 gives 0.62, hence 0.62 * 9.8 = 6.076
    // for celebrations and 0.62 * 7 = 4.34 for the flourishes. 650000 moves to another celebration
    // but stays within the same flourish entries.
    const Case cases[] = {
        {999999, Engine::celebTypes::KNEE_SLIDE, Engine::flourishTypes::CHEERING,
         Engine::backgroundFlourishTypes::ARMS_UP},  // a draw of 0
        {999998, Engine::celebTypes::SUCK_THUMB, Engine::flourishTypes::MEXICAN_WAVE,
         Engine::backgroundFlourishTypes::FINGER_POINT},  // the largest draw
        {620000, Engine::celebTypes::CAN_YOU_HEAR_ME, Engine::flourishTypes::NUMBER1,
         Engine::backgroundFlourishTypes::CLAPPING},  // 6.076 of 9.8, 4.34 of 7
        {650000, Engine::celebTypes::AEROPLANE, Engine::flourishTypes::NUMBER1,
         Engine::backgroundFlourishTypes::CLAPPING},  // 6.37 of 9.8, 4.55 of 7
    };
    for (const Case& c : cases) {
        // Seeding again before each pick gives the three tables the same draw; otherwise the
        // second pick would use the following one.
        e.rand->setSeed(seedBefore(c.raw));
        EXPECT_EQ(e.GetRandomCelebration(), c.celeb) << c.raw;
        e.rand->setSeed(seedBefore(c.raw));
        EXPECT_EQ(e.GetRandomFlourish(), c.flourish) << c.raw;
        e.rand->setSeed(seedBefore(c.raw));
        EXPECT_EQ(e.GetRandomBackgroundFlourish(), c.background) << c.raw;
    }
}

TEST(cSoccerEngineTest, EachPickUsesExactlyOneDraw) {
    Engine a(2024, nullptr);
    std::vector<int> picks;
    for (int i = 0; i < 30; ++i) {
        // The seed after a pick must equal that of a second generator advanced once from the same
        // start, so a pick that drew twice or not at all would fail.
        int before = a.rand->getSeed();
        picks.push_back(static_cast<int>(a.GetRandomCelebration()));
        cRand check(before);
        check.Next();
        EXPECT_EQ(a.rand->getSeed(), check.getSeed());
    }
    Engine b(2024, nullptr);
    for (int p : picks) EXPECT_EQ(static_cast<int>(b.GetRandomCelebration()), p);
}

TEST(cSoccerEngineTest, RolesRefuseAMissingMatchRecord) {
    SeFixtureInfo empty;
    empty.fixtureInfo = nullptr;
    EXPECT_THROW(Engine(1, empty, nullptr), std::invalid_argument);
    // A null controller still builds a root, as in Engine(1, nullptr), but a controller that lacks
    // its match record is refused.
    SeController bare;  // holds no match record
    EXPECT_THROW(Engine(1, &bare), std::invalid_argument);
}

// A root whose building throws after it has made itself current must not
// stay reachable through the static: the root current before it is current
// again, with its hooks (the statistics views read the texts through them).
TEST(cSoccerEngineTest, ARootThatFailsToBuildLeavesTheRootBeforeItCurrent) {
    EngineHooks hooks;
    hooks.text = [](std::string_view key) { return "before:" + std::string(key); };
    SeFixtureInfo fixture;
    Engine before(5, fixture, nullptr, hooks);
    ASSERT_EQ(Engine::instance, &before);
    ASSERT_EQ(cMatch::instance, before.match.get());

    SeController bare;  // holds no match record: the match's set-up throws
    EXPECT_THROW(Engine(1, &bare), std::invalid_argument);
    EXPECT_EQ(Engine::instance, &before);
    EXPECT_EQ(cMatch::instance, before.match.get());

    // The set-up throws once the new match has made itself current.
    SeFixtureInfo noPlayer;
    ASSERT_GT(noPlayer.fixtureInfo->home->players.size(), 1u);
    noPlayer.fixtureInfo->home->players[1] = nullptr;
    EXPECT_ANY_THROW(Engine(1, noPlayer, nullptr));
    EXPECT_EQ(Engine::instance, &before);
    EXPECT_EQ(cMatch::instance, before.match.get());
    // The prefix comes from the hook given to the earlier root, so this fails if a failed root's
    // hooks stay in force.
    EXPECT_EQ(EngineHooks::current().Text("key"), "before:key");
}

TEST(cSoccerEngineTest, ServerRoleKeepsTheFixtureAndADetachedController) {
    SeFixtureInfo fixture;
    Engine e(1, fixture, nullptr);
    EXPECT_EQ(e.serverPlug, nullptr);
    EXPECT_EQ(e.seController, nullptr);
    // With no outside controller the match works against one held by the engine, while the
    // engine's own seController stays null.
    EXPECT_EQ(e.match->seController, e.detachedController.get());
    // Pointer equality: match and statistics refer to the caller's fixture record itself, so a
    // change to it reaches both.
    EXPECT_EQ(e.match->fixtureInfo.get(), fixture.fixtureInfo.get());
    EXPECT_EQ(e.matchStats->fixtureInfo.get(), fixture.fixtureInfo.get());
    EXPECT_EQ(e.match->matchMode, cMatch::Mode::Server);
    EXPECT_EQ(e.match->matchStats, e.matchStats.get());
}
