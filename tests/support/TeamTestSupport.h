/*
 * Builds server-role engines from a seeded fixture and checks two saved team states for exact
 * equality, field by field. A test makes the fixture, hands it to the engine builder and later
 * passes two saved states to the team comparison, which goes down through the players' runs to the
 * sections and their vectors. The null and size checks are fatal, but a fatal failure leaves just
 * the helper it happens in, so the calling helper goes on and can report further differences.
 */
#pragma once
// An engine root built in the server role from the built-in test fixture,
// and comparisons of saved side states.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"

#include <gtest/gtest.h>

#include <memory>

namespace teamtest {

inline std::unique_ptr<ME::SeFixtureInfo> fixtureWithSeed(int seed) {
    auto fixture = std::make_unique<ME::SeFixtureInfo>();
    fixture->fixtureInfo->seed = seed;
    return fixture;
}

// The fixture must outlive the engine root.
inline std::unique_ptr<ME::cSoccerEngine> serverEngine(const ME::SeFixtureInfo& fixture, int seed = 99) {
    // The engine's seed is separate from the one inside the fixture: fixtureWithSeed(5) passed
    // here without a second argument gives a fixture seed of 5 and an engine seed of 99.
    return std::make_unique<ME::cSoccerEngine>(seed, fixture, nullptr);
}

inline void expectSameVector(const ME::v3d* a, const ME::v3d* b) {
    // Two nulls count as equal, and a single null stops here before anything is dereferenced.
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    EXPECT_EQ(a->vx, b->vx);
    EXPECT_EQ(a->vy, b->vy);
    EXPECT_EQ(a->vz, b->vz);
}

inline void expectSameRun(const ME::cRun* a, const ME::cRun* b) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    EXPECT_EQ(a->stop, b->stop);
    EXPECT_EQ(a->used, b->used);
    // Fatal because the loop below indexes b's sections by a's count.
    ASSERT_EQ(a->sections.size(), b->sections.size());
    for (std::size_t i = 0; i < a->sections.size(); ++i) {
        EXPECT_EQ(a->sections[i]->t, b->sections[i]->t);
        expectSameVector(a->sections[i]->pos, b->sections[i]->pos);
        expectSameVector(a->sections[i]->vel, b->sections[i]->vel);
        expectSameVector(a->sections[i]->acc, b->sections[i]->acc);
    }
}

inline void expectSameTeamState(const ME::cTeamState& a, const ME::cTeamState& b) {
    EXPECT_EQ(a.goalDirection, b.goalDirection);
    EXPECT_EQ(a.charge, b.charge);
    EXPECT_EQ(a.lastFreshnessUpdate, b.lastFreshnessUpdate);
    EXPECT_EQ(a.prevFromX, b.prevFromX);
    EXPECT_EQ(a.prevToX, b.prevToX);
    EXPECT_EQ(a.fromX, b.fromX);
    EXPECT_EQ(a.toX, b.toX);
    EXPECT_EQ(a.ballX, b.ballX);
    EXPECT_EQ(a.prevBallX, b.prevBallX);
    EXPECT_EQ(a.patience, b.patience);
    EXPECT_EQ(a.structure, b.structure);
    EXPECT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.hasRunMaker, b.hasRunMaker);
    EXPECT_EQ(a.runMaker, b.runMaker);
    EXPECT_EQ(a.runEndTime, b.runEndTime);
    EXPECT_EQ(a.previousPlayer, b.previousPlayer);
    EXPECT_EQ(a.keeperCharging, b.keeperCharging);
    EXPECT_EQ(a.playedSafeCount, b.playedSafeCount);
    EXPECT_EQ(a.slideDribbleCount, b.slideDribbleCount);
    EXPECT_EQ(a.targettedPassReciever, b.targettedPassReciever);
    // Compares the pointers, not the coordinates: the states match here when both hold the same
    // position object or both hold none.
    EXPECT_EQ(a.targettedPassPos.get(), b.targettedPassPos.get());
    EXPECT_EQ(a.hasTargettedPass, b.hasTargettedPass);
    // Players are paired by index, so the same players saved in another order fail at playerNum.
    ASSERT_EQ(a.players.size(), b.players.size());
    for (std::size_t i = 0; i < a.players.size(); ++i) {
        const ME::cPlayerState& p = *a.players[i];
        const ME::cPlayerState& q = *b.players[i];
        EXPECT_EQ(p.playerNum, q.playerNum);
        EXPECT_EQ(p.teamPos, q.teamPos);
        EXPECT_EQ(p.freshness, q.freshness);
        EXPECT_EQ(p.startTime, q.startTime);
        EXPECT_EQ(p.workDone, q.workDone);
        EXPECT_EQ(p.energy, q.energy);
        EXPECT_EQ(p.dribbleChain, q.dribbleChain);
        EXPECT_EQ(p.blockerNum, q.blockerNum);
        EXPECT_EQ(p.standingOff, q.standingOff);
        EXPECT_EQ(p.makeNewDecision, q.makeNewDecision);
        EXPECT_EQ(p.formationReactionTime, q.formationReactionTime);
        EXPECT_EQ(p.independentRun, q.independentRun);
        EXPECT_EQ(p.tacticalPos, q.tacticalPos);
        EXPECT_EQ(p.tacticalRole, q.tacticalRole);
        EXPECT_EQ(p.formationNoise.x, q.formationNoise.x);
        EXPECT_EQ(p.formationNoise.y, q.formationNoise.y);
        expectSameRun(p.personState.run, q.personState.run);
    }
}

}  // namespace teamtest
