// A player's condition: energy drained and refilled by his speed over the
// state, work done and fatigue from his effort, freshness from fitness and
// work done, injuries' share of the work, and the threat he carries at a
// point for the side defending against him.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

using TP = MatchdayTacticsData::TacticalPos;

struct EnergyScene {
    EnergyScene() {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 7);
        p->attributes->stamina.value = 0.5f;
        p->attributes->workRate.value = 0.5f;
        p->attributes->pace.value = 0.0f;  // the slowest top speed, 7.5 m/s
        p->energy = 0.5f;
    }
    ~EnergyScene() { MatchdayData::isMultiplayerMatch = false; }
    PitchScene s;
    cPlayer* p = nullptr;
};

}  // namespace

TEST(PlayerEnergy, RestRefillsAndRunningDrainsAtTheStaminaRates) {
    EnergyScene e;
    const float regenTime = 6.0f + (4.0f - 6.0f) * 0.5f;   // lerp(6, 4, stamina)
    const float drainTime = 3.5f + (5.0f - 3.5f) * 0.5f;  // lerp(3.5, 5, stamina)
    const float top = e.p->maxSpeed(false);
    const float th = 0.9f + (0.5f - 0.9f) * 0.5f;  // lerp(0.9, 0.5, work rate)

    // Standing still in play, or anywhere in a stoppage: full refill.
    for (int state : {engineStates::PLAYER_IN_CONTROL, engineStates::THROW_IN}) {
        SCOPED_TRACE(state);
        e.s.m->engineState = state;
        e.s.place(e.p, 10.0f, 0.0f, 0.0f, 0.0f);
        e.p->energy = 0.5f;
        e.p->UpdateEnergy(1.0f);
        EXPECT_TRUE(e.p->energyRegenerating);
        EXPECT_NEAR(e.p->energy, 0.5f + 1.0f / regenTime, 1e-5f);
    }
    // Running in a stoppage counts as rest too.
    e.s.place(e.p, 10.0f, 0.0f, top, 0.0f);
    e.p->energy = 0.5f;
    e.p->UpdateEnergy(1.0f);
    EXPECT_EQ(e.p->energySpeedFactor, 0.0f);
    EXPECT_NEAR(e.p->energy, 0.5f + 1.0f / regenTime, 1e-5f);

    // Exactly at the jogging threshold he drains at the full rate; at top speed not at all.
    e.s.m->engineState = engineStates::PLAYER_IN_CONTROL;
    struct Case {
        float speedShare;
        float rate;
    } cases[] = {{th, -1.0f}, {1.0f, 0.0f}, {th / 2.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedShare);
        e.s.place(e.p, 10.0f, 0.0f, c.speedShare * top, 0.0f);
        e.p->energy = 0.5f;
        e.p->UpdateEnergy(1.0f);
        EXPECT_NEAR(e.p->energySpeedFactor, c.speedShare, 1e-4f);
        const float T = c.rate < 0.0f || c.speedShare >= th ? drainTime : regenTime;
        EXPECT_NEAR(e.p->energy, 0.5f + c.rate / T, 1e-4f);
    }

    // In a multiplayer match energy stays full.
    MatchdayData::isMultiplayerMatch = true;
    e.s.place(e.p, 10.0f, 0.0f, th * top, 0.0f);
    e.p->energy = 0.5f;
    e.p->UpdateEnergy(1.0f);
    EXPECT_EQ(e.p->energy, 1.0f);
}

TEST(PlayerEnergy, EffortBuildsWorkAndOnlyHardEffortFatigue) {
    EnergyScene e;
    e.p->workDone = 0.0f;
    e.p->fatigue = 0.0f;
    e.p->effort = 0.7f;
    e.p->updateWorkdone(1.0f);
    EXPECT_EQ(e.p->fatigue, 0.0f);
    EXPECT_NEAR(e.p->workDone, 1.0f / 5000.0f * std::pow(0.7f, 4.0f) * 4.0f, 1e-9f);
    EXPECT_EQ(e.p->effort, 0.0f);

    e.p->effort = 1.0f;
    e.p->updateWorkdone(1.0f);
    EXPECT_NEAR(e.p->fatigue, 0.01f * std::exp(-0.1f), 1e-7f);
}

TEST(PlayerEnergy, FreshnessFallsWithWorkDoneByPosition) {
    EnergyScene e;
    const float strength = cMatchSetup::WORK_DONE_STRENGTH.Value();
    ASSERT_FLOAT_EQ(strength, 1.3f);
    cPlayer* keeper = e.s.player(TeamID::HOME, 1);
    struct Case {
        const char* name;
        cPlayer* who;
        float stamina;
        float fitness;
        float work;
        float freshness;
    } cases[] = {
        {"a keeper loses 0.052 per unit of work", keeper, 0.5f, 100.0f, 1.0f, 1.0f - 0.052f},
        {"a tireless outfield player 0.195", e.p, 1.0f, 100.0f, 1.0f, 1.0f - 0.195f},
        {"an outfield player without stamina 0.234", e.p, 0.0f, 100.0f, 1.0f, 1.0f - 0.234f},
        {"no work, full fitness", e.p, 0.5f, 100.0f, 0.0f, 1.0f},
        {"low fitness is held at 0.2", e.p, 0.5f, 10.0f, 0.0f, 0.2f},
        {"work done above 1 counts as 1", e.p, 1.0f, 100.0f, 3.0f, 1.0f - 0.195f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.who->attributes->stamina.value = c.stamina;
        c.who->attributes->fitness.value = c.fitness;
        c.who->workDone = c.work;
        c.who->calcFreshness();
        EXPECT_NEAR(c.who->freshness, c.freshness, 1e-5f);
        EXPECT_LE(c.who->workDone, 1.0f);
    }
    // What an injury adds lowers the next freshness by the amount times the work strength.
    e.p->attributes->stamina.value = 0.5f;
    e.p->attributes->fitness.value = 100.0f;
    e.p->workDone = 0.0f;
    e.p->injuryFreshness(0.1f);
    e.p->calcFreshness();
    EXPECT_NEAR(e.p->freshness, 1.0f - 0.1f * strength, 1e-5f);

    MatchdayData::isMultiplayerMatch = true;
    e.p->calcFreshness();
    EXPECT_EQ(e.p->freshness, 1.0f);
}

// The side's preparation recomputes freshness at most once a minute.
TEST(PlayerEnergy, TheSideRefreshesFreshnessOncePerMinute) {
    EnergyScene e;
    cTeam* home = e.s.home;
    e.p->attributes->fitness.value = 100.0f;
    e.p->attributes->stamina.value = 0.0f;
    e.p->workDone = 1.0f;
    e.p->freshness = 1.0f;
    home->lastFreshnessUpdate = e.s.m->time - 30.0f;
    home->prepareNextState(1.0f);
    EXPECT_EQ(e.p->freshness, 1.0f);
    home->lastFreshnessUpdate = e.s.m->time - 61.0f;
    home->prepareNextState(1.0f);
    EXPECT_NEAR(e.p->freshness, 1.0f - 0.234f, 1e-5f);
    EXPECT_EQ(home->lastFreshnessUpdate, e.s.m->time);
}

TEST(PlayerThreat, ThreatByDepthWidthAndPosition) {
    PitchScene s;
    cPlayer* p = s.player(TeamID::HOME, 9);
    // HOME attacks +x; AWAY defends the +x goal, so a point's depth is 52 - x.
    struct Case {
        const char* name;
        TP pos;
        float depth;
        float y;
        float threat;
    } cases[] = {
        {"in the corridor in front of goal", TP::FC, 10.0f, 5.0f, 1.0f},
        {"beyond the zone, centrally", TP::FC, 30.0f, 5.0f, 1.0f - std::pow(13.5f / 18.166668f, 1.4f)},
        {"beyond the zone, wide", TP::FC, 30.0f, 34.0f, 0.7f * (1.0f - std::pow(13.5f / 18.166668f, 1.4f))},
        {"too far for a centre forward", TP::FC, 40.0f, 5.0f, -1.0f},
        {"a wide midfielder reaches further", TP::MLR, 40.0f, 5.0f,
         1.0f - std::pow(23.5f / 28.166668f, 1.4f)},
        {"a keeper in the zone", TP::GK, 10.0f, 0.0f, 1.0f},
        {"a keeper outside it", TP::GK, 20.0f, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->currentTacticalPos = c.pos;
        Ref<v3d> at = makeRef<v3d>(52.0f - c.depth, c.y, 0.0f);
        EXPECT_NEAR(p->GetThreatLevel(at), c.threat, 1e-4f);
        EXPECT_NEAR(p->threatLevel, c.threat, 1e-4f);
        EXPECT_FLOAT_EQ(p->threatRelativePos->vx, c.depth);
    }
    // Mirrored for a side attacking the other way.
    cPlayer* q = s.player(TeamID::AWAY, 9);
    q->currentTacticalPos = TP::FC;
    EXPECT_NEAR(q->GetThreatLevel(makeRef<v3d>(-22.0f, -5.0f, 0.0f)), 1.0f - std::pow(13.5f / 18.166668f, 1.4f),
                1e-4f);
}
