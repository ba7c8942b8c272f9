// The officials inside a fully set-up match: their first places, the tackle
// judgement on real players and the interception query of a real player.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cInterceptPoint.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cMedic.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ME;

namespace {

// Reducing raw before multiplying keeps both factors below 2^31, so for a non-negative raw the
// product fits in a long long. With raw = 1 the result is 1407677000.
int seedBefore(long long raw) { return static_cast<int>(raw % 2147483647 * 1407677000LL % 2147483647); }

class OfficialsInMatch : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so standing ahead of the engine keeps this alive
    // until the engine is gone.
    QuietLog quiet;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;

    void SetUp() override {
        SeFixtureInfo fixture;
        fixture.fixtureInfo->seed = 11;
        engine = std::make_unique<cSoccerEngine>(11, fixture, nullptr);
        m = engine->match.get();
    }
    // The forced fouls live outside the fixture: an entry set by one test would still be in force
    // for the next one. This runs after a failed ASSERT too.
    void TearDown() override { MatchDebugSettings::DebugForceFouls() = {0, 0}; }

    cPlayer* player(TeamID side, int teamPos) { return m->teams.at(side)->teamPos.get(teamPos); }
};

TEST_F(OfficialsInMatch, TheOfficialsStartInTheirPlaces) {
    ASSERT_TRUE(m->referee && m->linesmen[0] && m->linesmen[1] && m->physio && m->medics);
    // The clock is static and outlives each test, so a time left by an earlier one must not shift
    // these readings.
    cMatch::simTime = 0.0f;
    // The side in play sets the signs: with goalDirection 1 the referee stands at (-2, -6), with
    // -1 at (2, 6).
    const int g = m->teams.at(m->teamInPlay)->goalDirection;
    Ref<v3d> ref = m->referee->getPosition(0.0f);
    EXPECT_NEAR(ref->vx, -2.0f * g, 1e-4f);
    EXPECT_NEAR(ref->vy, -6.0f * g, 1e-4f);
    // One linesman on each touchline, following the side defending his half.
    const float y0 = m->linesmen[0]->getPosition(0.0f)->vy;
    const float y1 = m->linesmen[1]->getPosition(0.0f)->vy;
    EXPECT_EQ(std::fabs(y0), 40.5f);
    EXPECT_EQ(y0, -y1);
    EXPECT_NE(m->linesmen[0]->patrolTeam, m->linesmen[1]->patrolTeam);
    Ref<v3d> physio = m->physio->getPosition(0.0f);
    EXPECT_NEAR(physio->vy, -50.3f, 1e-4f);
    EXPECT_EQ(m->physio->physioState, physioStates::NONE);
    EXPECT_EQ(m->medics->medicState, medicsStates::NONE);
}

TEST_F(OfficialsInMatch, ATackleJudgementDrawsOnceAndACardOnceMore) {
    cPlayer* tackled = player(TeamID::HOME, 9);
    cPlayer* tackler = player(TeamID::AWAY, 4);
    ASSERT_TRUE(tackled && tackler);

    // A low draw: no foul, one number drawn.
    engine->rand->setSeed(seedBefore(1));
    // Draws are counted by comparing seeds: a second generator starts from this same value and is
    // stepped once per expected draw.
    const int before = engine->rand->getSeed();
    const cFoulResult none = cReferee::checkForFoul(engine.get(), tackleTypes::FIFTY_FIFTY, tackled, tackler, 0.0f, {});
    EXPECT_EQ(none.isFoul, 0);
    EXPECT_EQ(none.cardState, engineStates::NO_CARD);
    cRand once(before);
    once.Next();
    EXPECT_EQ(engine->rand->getSeed(), once.getSeed());

    // A yellow forced for the tackler's side: the form update draws a second number.
    MatchDebugSettings::DebugForceFouls()[static_cast<std::size_t>(tackler->team->index)] = 3;
    // The same seed gives this judgement the same first draw as the one that found no foul, so the
    // different outcome comes from the forced setting.
    engine->rand->setSeed(before);
    const cFoulResult yellow =
        cReferee::checkForFoul(engine.get(), tackleTypes::FIFTY_FIFTY, tackled, tackler, 0.0f, {});
    EXPECT_EQ(yellow.isFoul, 2);
    EXPECT_EQ(yellow.cardState, engineStates::YELLOW_CARD);
    // This generator has already stepped once from the starting seed, so it now stands two draws
    // on.
    once.Next();
    EXPECT_EQ(engine->rand->getSeed(), once.getSeed());
    // With an earlier card it is the second yellow.
    engine->rand->setSeed(before);
    const cFoulResult second =
        cReferee::checkForFoul(engine.get(), tackleTypes::FIFTY_FIFTY, tackled, tackler, 0.0f, {120.0f});
    EXPECT_EQ(second.cardState, engineStates::SECOND_YELLOW_CARD);
    EXPECT_EQ(second.refState, refStates::SECOND_YELLOW_CARD);

    // The goalkeeper never earns a card.
    cPlayer* keeper = player(TeamID::AWAY, 1);
    // The forced yellow is still set for this side, as it is cleared in TearDown, yet the result
    // stays at 1 where the other tackler got 2.
    engine->rand->setSeed(before);
    EXPECT_EQ(cReferee::checkForFoul(engine.get(), tackleTypes::SLIDE, tackled, keeper, 0.0f, {}).isFoul, 1);
}

TEST_F(OfficialsInMatch, ARealPlayersInterceptionUsesHisOwnLimits) {
    cPlayer* p = player(m->teamInPlay, 6);
    ASSERT_TRUE(p);
    cMatch::simTime = m->time;
    Ref<v3d> here = p->getPosition(0.0f);
    Ref<v3d> ball = makeRef<v3d>(here->vx + 3.0f, here->vy, 0.0f);
    const InterceptPointResult r = interceptPoint(p, ball, 5.0f, 0.0f, 0.0f, nullptr, nullptr, false);
    EXPECT_TRUE(r.success);
    // Compares addresses: on success the caller's own point comes back, not a copy with equal
    // coordinates.
    EXPECT_EQ(r.nearestPoint.get(), ball.get());
    EXPECT_FLOAT_EQ(p->maximumAccel, interceptAcceleration(p->freshness, p->teamPos == 1));
    EXPECT_EQ(p->tempInterceptDist, -10000.0f);
    // The same point for a defender takes his reaction time longer.
    cPlayer* d = player(m->teamInPlay == TeamID::HOME ? TeamID::AWAY : TeamID::HOME, 6);
    // Both get the same place, freshness, pace and energy, so that their running times match and
    // cancel in td - tp. Each run has its own clone, so the two do not share one point object.
    d->newRun = makeRef<cNewRun>(v3d::clone(here), 0.0f);
    p->newRun = makeRef<cNewRun>(v3d::clone(here), 0.0f);
    d->freshness = p->freshness;
    d->attributes->pace = p->attributes->pace;
    d->energy = p->energy;
    const float tp = interceptPoint(p, ball, 5.0f, 0.0f, 0.0f, nullptr, nullptr, false).timeUntilIntercept;
    const float td = interceptPoint(d, ball, 5.0f, 0.0f, 0.0f, nullptr, nullptr, false).timeUntilIntercept;
    EXPECT_NEAR(td - tp, d->GetReactionTime(), 1e-4f);
}

}  // namespace
