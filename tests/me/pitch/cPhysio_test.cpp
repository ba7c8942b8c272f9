/*
 * Checks how the physio and the medics enter and leave an injury scene: which match states put
 * them on the pitch, how they run from the tunnel to the foul, and what a saved state restores.
 * The run tests seed the engine's generator, start a run and then step a second cRand by hand, so
 * that equal seeds prove how many numbers were drawn. That count matters because the engine's
 * generator is shared: one extra draw would shift what later code gets from it.
 */
#include "me/pitch/cMedic.h"
#include "me/pitch/cPhysio.h"

#include "me/geometry/cRand.h"
#include "me/pitch/OfficialsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using namespace ME::test;

namespace {

using es = engineStates;

class PhysioTest : public OfficialsTest {
protected:
    // Builds on the fixture's view and replaces only the previous state, because the same injury
    // state can call for different people depending on what came before it.
    cOfficialsView injury(int state, int prev) {
        cOfficialsView v = view(state);
        v.prevEngineState = prev;
        return v;
    }
};

TEST_F(PhysioTest, AtKickOffThePhysioStandsAtTheTunnel) {
    cPhysio physio(&engine);
    // Set to ASSESS first, so that NONE afterwards can only come from initState.
    physio.setPhysioState(physioStates::ASSESS);
    physio.initState();
    EXPECT_EQ(physio.physioState, physioStates::NONE);
    expectVec(physio.getPosition(0.0f), 0.0f, -50.3f);
    // No step of its own is queued: the injury handling moves him.
    EXPECT_TRUE(eventsOf(&physio).empty());
}

TEST_F(PhysioTest, ThePhysioIsOnOnlyWhileTheInjuryNeedsHim) {
    struct Case {
        int state, prev;
        bool physio, medics;
    };
    // The previous state decides the ambiguous rows: INJURY_NO_WITHDRAWAL keeps the physio on
    // after either assessment but not straight after INJURY_ASSESS, and INJURY_WITHDRAWAL keeps
    // the medics on only when they were the ones assessing.
    const Case cases[] = {
        {es::INJURY_ASSESS, es::TACKLE, false, false},
        {es::INJURY_PHYSIO_RUN_ON, es::INJURY_ASSESS, true, false},
        {es::INJURY_PHYSIO_ASSESS, es::INJURY_PHYSIO_RUN_ON, true, false},
        {es::INJURY_MEDICS_ASSESS, es::INJURY_PHYSIO_ASSESS, true, true},
        {es::INJURY_NO_WITHDRAWAL, es::INJURY_ASSESS, false, false},  // no physio needed
        {es::INJURY_NO_WITHDRAWAL, es::INJURY_PHYSIO_ASSESS, true, false},
        {es::INJURY_NO_WITHDRAWAL, es::INJURY_MEDICS_ASSESS, true, false},
        {es::INJURY, es::INJURY_ASSESS, false, false},
        {es::INJURY_WITHDRAWAL, es::INJURY_MEDICS_ASSESS, true, true},
        {es::INJURY_WITHDRAWAL, es::INJURY_PHYSIO_ASSESS, true, false},
        {es::INJURY_TEMP_WITHDRAWAL, es::INJURY_PHYSIO_ASSESS, true, false},
        {es::PLAYER_IN_CONTROL, es::INJURY_TEMP_WITHDRAWAL, false, false},
    };
    // One physio and one medic object pass through every row, so a row expecting NONE after an
    // ASSESS row also proves that the state is cleared again, not just set.
    cPhysio physio(&engine);
    cMedic medics(&engine);
    for (const Case& c : cases) {
        const cOfficialsView v = injury(c.state, c.prev);
        EXPECT_EQ(cPhysio::physioInPlay(v), c.physio) << c.state << " after " << c.prev;
        EXPECT_EQ(physio.physioRunState(v), 0.1f);
        EXPECT_EQ(physio.physioState, c.physio ? physioStates::ASSESS : physioStates::NONE);
        EXPECT_EQ(medics.runState(v), 0.1f);
        EXPECT_EQ(medics.medicState, c.medics ? medicsStates::ASSESS : medicsStates::NONE) << c.state;
    }
}

TEST_F(PhysioTest, RunningOnDrawsOnceAndWaitsBesideThePlayer) {
    auto runOn = [this](int seed, int& seedAfter, float& t) {
        engine.rand->setSeed(seed);
        cPhysio physio(&engine);
        physio.initState();
        // The returned t is a duration and not a match time: it stays below 15 although the clock
        // is set to 30 here.
        cMatch::simTime = 30.0f;
        Ref<v3d> foul = V(10.0f, 20.0f);
        t = physio.runToFoulPos(foul);
        seedAfter = engine.rand->getSeed();
        std::vector<float> path;
        // Sampling runs two seconds past the ten seconds of rest, so the comparison of both paths
        // also covers what he does after waiting.
        for (float s = 0.0f; s <= t + 12.0f; s += 0.25f) {
            Ref<v3d> p = physio.getPosition(s);
            path.push_back(p->vx);
            path.push_back(p->vy);
        }
        // At rest beside the player from the arrival for 10 s.
        expectVec(physio.getPosition(t - 0.1f), 10.0f, 20.0f);
        expectVec(physio.getPosition(t - 0.1f + 9.9f), 10.0f, 20.0f);
        EXPECT_NEAR(v3d::length(physio.getVelocity(t)), 0.0f, 1e-3f);
        return path;
    };
    int after1 = 0, after2 = 0;
    float t1 = 0.0f, t2 = 0.0f;
    const std::vector<float> first = runOn(99, after1, t1);
    const std::vector<float> again = runOn(99, after2, t2);
    cRand check(99);
    check.Next();
    EXPECT_EQ(after1, check.getSeed());  // exactly one draw
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(first, again);  // a re-simulated injury puts him on the same path
    // From the tunnel (0, -50.3) over about 71 m at 6 to 12 m/s.
    EXPECT_GT(t1, 71.0f / 12.0f);
    // The distance is sqrt(10² + 70.3²), about 71.0 m, which gives bounds of about 5.9 s and 14.8
    // s; the 3 s allow for time beyond a run at constant speed.
    EXPECT_LT(t1, 71.0f / 6.0f + 3.0f);
}

TEST_F(PhysioTest, TheMedicsRunOnFromTheTunnelWithTwoDraws) {
    engine.rand->setSeed(5);
    cMedic medics(&engine);
    medics.initState();
    expectVec(medics.getPosition(0.0f), 0.0f, 0.0f);
    // The foul is 30 m straight up from the tunnel, so the run takes 2.5 to 5 s, and the returned
    // time adds 10 s to that. The run starts at the tunnel even though initState left the medics
    // at (0, 0).
    const float t = medics.runToFoulPos(V(0.0f, -20.3f), 0.0f);
    cRand check(5);
    const float speed = check.minMax(6.0f, 12.0f);
    // The first draw is the speed and has to be taken first; the second is matched only through
    // the seed.
    check.Next();
    EXPECT_EQ(engine.rand->getSeed(), check.getSeed());
    EXPECT_NEAR(t, 30.0f / speed + 10.0f, 1e-4f);
    expectVec(medics.run->position(0.0f), 0.0f, -50.3f);
    expectVec(medics.run->position(30.0f / speed), 0.0f, -20.3f);
    expectVec(medics.run->velocity(30.0f / speed + 1.0f), 0.0f, 0.0f);
}

TEST_F(PhysioTest, OnlyTheStatesAreSaved) {
    cPhysio physio(&engine);
    physio.setPhysioState(physioStates::ASSESS);
    Ref<cPhysioState> ps = physio.saveState();
    physio.setPhysioState(physioStates::NONE);
    physio.loadState(ps);
    EXPECT_EQ(physio.physioState, physioStates::ASSESS);
    physio.loadState(nullptr);  // re-initialised
    EXPECT_EQ(physio.physioState, physioStates::NONE);

    cMedic medics(&engine);
    medics.setMedicsState(medicsStates::ASSESS);
    Ref<cMedicState> ms = medics.saveState();
    // Loading null between the save and the load shows that resetting the medics leaves the saved
    // record intact.
    medics.loadState(nullptr);
    EXPECT_EQ(medics.medicState, medicsStates::NONE);
    medics.loadState(ms);
    EXPECT_EQ(medics.medicState, medicsStates::ASSESS);
}

}  // namespace
