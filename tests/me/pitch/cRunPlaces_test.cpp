// Runs that read the engine root: random speeds and the moves between the
// pitch, the bench, the substitutes' entrances and the tunnel.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

// Each component has its own tolerance, so a point may be off by tol in x, y and z at once.
void expectVec(v3d* v, float x, float y, float z, float tol = 1e-3f) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
    EXPECT_NEAR(v->vz, z, tol);
}

// The static run functions take no engine argument and find the live one through
// cSoccerEngine::instance, so each test needs an engine in place before its first call. The seed
// is fixed and three substitute entrances are laid out, which makes 0 to 2 the valid entrance
// indices.
class RunPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        cMatch::simTime = 0.0f;
        engine = std::make_unique<cSoccerEngine>(12345, nullptr);
        engine->InitSubEntrancePlaces(3);
    }
    // The engine goes before the next test starts; the test without an engine begins by asserting
    // that instance is null.
    void TearDown() override { engine.reset(); }
    std::unique_ptr<cSoccerEngine> engine;
};

}  // namespace

TEST_F(RunPlacesTest, RandomSpeedsDrawOnceFromTheEngine) {
    struct Case {
        const char* type;
        float lo, hi;
    };
    for (Case c : {Case{"walk", 1, 4}, Case{"jog", 4, 9}, Case{"sprint", 9, 12}}) {
        // A second generator started from the engine's current seed foretells the draw without
        // using it up, so it must be built before randSpeed runs. For jog, a draw of 0.5 would
        // give 4 + 5 * 0.5 = 6.5.
        cRand twin(engine->rand->seed);
        const float expected = c.lo + (c.hi - c.lo) * twin.Float();
        const float got = cRun::randSpeed(c.type);
        EXPECT_FLOAT_EQ(got, expected) << c.type;
        EXPECT_EQ(engine->rand->seed, twin.seed) << c.type << " draws exactly one number";
    }
    // An unknown word gives the fixed 4.0 and must leave the random sequence where it was.
    const int before = engine->rand->seed;
    EXPECT_FLOAT_EQ(cRun::randSpeed("amble"), 4.0f);
    EXPECT_EQ(engine->rand->seed, before);

    for (int i = 0; i < 50; ++i) {
        cRand twin(engine->rand->seed);
        const float jog = cNewRun::jogRange();
        twin.Float();
        EXPECT_EQ(engine->rand->seed, twin.seed);
        EXPECT_GE(jog, 4.0f);
        EXPECT_LT(jog, 9.0f);
    }
    const float walk = cNewRun::walkRange();
    EXPECT_GE(walk, 1.0f);
    EXPECT_LT(walk, 4.0f);
    const float sprint = cNewRun::sprintRange();
    EXPECT_GE(sprint, 9.0f);
    EXPECT_LT(sprint, 12.0f);
}

TEST_F(RunPlacesTest, LeaveAndEnterThePitch) {
    // Leaving for the tunnel at the movement table's jog speed (6 m/s).
    Ref<v3d> pos = V(0, -20.3f);
    Ref<cRun> leave = cRun::leaveOrEnterPitch(pos, "tunnel", 1, 0, 99.0f, false);
    // The run holds the caller's own vector as its start, not a copy, so changing pos afterwards
    // would move the start of the run.
    EXPECT_EQ(leave->sections[0]->pos.get(), pos.get());
    // From y = -20.3 to -50.3 is 30 m, 5 s at 6 m/s, although the call passes 99.0f.
    EXPECT_NEAR(leave->stop, 30.0f / 6.0f, 1e-4f);
    expectVec(cRun::position(leave, leave->stop), 0, -50.3f, 0);
    // Any other word also means the tunnel.
    Ref<cRun> other = cRun::leaveOrEnterPitch(V(0, -20.3f), "dressing room", 1, 0, 0.0f, false);
    expectVec(cRun::position(other, other->stop), 0, -50.3f, 0);

    // Entering from the bench of the side: goal direction 1 is side 0.
    Ref<cRun> enter = cRun::leaveOrEnterPitch(V(-6.2f, 0), "bench", 1, 0, 0.0f, true);
    expectVec(enter->sections[0]->pos, -6.2f, -50.0f, 0);
    expectVec(cRun::position(enter, enter->stop), -6.2f, 0, 0);
    Ref<cRun> away = cRun::leaveOrEnterPitch(V(6.2f, 0), "bench", -1, 0, 0.0f, true);
    expectVec(away->sections[0]->pos, 6.2f, -50.0f, 0);
    // The landmark itself is never shared with the run.
    EXPECT_NE(enter->sections[0]->pos.get(), engine->places->bench[0].get());

    Ref<cRun> toEntrance = cRun::leaveOrEnterPitch(V(3.5f, -30.0f), "subEntrance", 1, 2, 0.0f, false);
    expectVec(cRun::position(toEntrance, toEntrance->stop), 3.5f, -39.5f, 0);
    EXPECT_THROW(cRun::leaveOrEnterPitch(V(0, 0), "subEntrance", 1, 3, 0.0f, false), std::out_of_range);
}

TEST_F(RunPlacesTest, SubstituteApproach) {
    Ref<cRun> on = cRun::subApproachPitch(1, true, 1);
    expectVec(on->sections[0]->pos, -6.2f, -50.0f, 0);
    expectVec(cRun::position(on, on->stop), 2.0f, -39.5f, 0);
    // Squared speed is compared, 36 for 6 m/s. The run covers about 13.3 m and lasts about 2.2 s,
    // so 0.1 s is well inside it.
    EXPECT_NEAR(cRun::velocity(on, 0.1f)->vx * cRun::velocity(on, 0.1f)->vx +
                    cRun::velocity(on, 0.1f)->vy * cRun::velocity(on, 0.1f)->vy,
                36.0f, 1e-3f);

    // Off: a 2 m/s walk to the tunnel, then a zero-length standing section there.
    Ref<cRun> off = cRun::subApproachPitch(-1, false, 0);
    ASSERT_EQ(off->numSections, 2);
    // Entrance 0 lies 0.5 m across and 10.8 m along from the tunnel: about 10.81 m, or 5.41 s at 2
    // m/s.
    const float walk = 0.0f + std::sqrt(0.25f + 10.8f * 10.8f) / 2.0f;
    EXPECT_NEAR(off->stop, walk, 1e-4f);
    EXPECT_NEAR(off->sections[1]->t, walk, 1e-4f);
    expectVec(off->sections[1]->vel, 0, 0, 0);
    expectVec(cRun::position(off, off->stop + 5.0f), 0, -50.3f, 0);
    EXPECT_THROW(cRun::subApproachPitch(1, true, 7), std::out_of_range);
}

TEST_F(RunPlacesTest, WithdrawToTheTunnel) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(10, -30), 0.0f);
    const float d = run->withdrawFromPos(2.0f);
    EXPECT_GT(d, 0.0f);
    EXPECT_NEAR(run->stop, d + 10.0f, 1e-4f);
    expectVec(run->endPosition(), 0, -50.3f, 0);
    // position takes an offset from simTime, so the clock is moved to the arrival time d and asked
    // for offset 0.
    cMatch::simTime = d;
    expectVec(run->position(0.0f), 0, -50.3f, 0, 2e-3f);
}

TEST(RunPlacesWithoutEngine, FailsLoudly) {
    ASSERT_EQ(cSoccerEngine::instance, nullptr);
    EXPECT_THROW(cRun::randSpeed("jog"), std::logic_error);
    // The unknown word is answered without an engine, since it needs no random draw.
    EXPECT_FLOAT_EQ(cRun::randSpeed("stroll"), 4.0f);
    EXPECT_THROW(cNewRun::jogRange(), std::logic_error);
    // Entrance 0 is valid once an engine exists, so this throw comes from the missing engine. An
    // index out of range would blur that, as std::out_of_range is itself a std::logic_error.
    EXPECT_THROW(cRun::subApproachPitch(1, true, 0), std::logic_error);
}
