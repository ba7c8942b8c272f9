/*
 * Checks the debug switches a match reads while it runs. Each thread gets its own settings object,
 * created with the play defaults on first use and dropped by DestroyInstance, after which the next
 * use starts from the defaults again. The static readers and the object returned by Instance work
 * on the same values. The last test covers the debug points drawn on the pitch, which share
 * ownership of their position.
 */
#include "me/setup/MatchDebugSettings.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ME;

namespace {

// Drops the settings on both sides of each test, so neither a change left by earlier code nor one
// made here leaks into another test on this thread.
class MatchDebugSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { MatchDebugSettings::DestroyInstance(); }
    void TearDown() override { MatchDebugSettings::DestroyInstance(); }
};

// Every match runs with these unless the debug panel changes them.
void expectPlayDefaults(const MatchDebugSettings& s) {
    EXPECT_TRUE(s.debugMarkingEnabled);
    EXPECT_TRUE(s.debugPressurePOBEnabled);
    EXPECT_TRUE(s.debugFormationsFromOppositionPositions);
    EXPECT_TRUE(s.debugDeadballSpeedup);
    EXPECT_TRUE(s.debugShowPlayerNames);
    EXPECT_TRUE(s.debugUseAheadTime);
    EXPECT_EQ(s.debugGameSpeed, 1.0f);
    EXPECT_EQ(s.debugFastForwardTime, 0.0f);

    EXPECT_FALSE(s.debugReplayMatch);
    EXPECT_FALSE(s.debugNoOffsides);
    EXPECT_FALSE(s.debugNoBotSlide);
    EXPECT_FALSE(s.debugNoPassError);
    EXPECT_FALSE(s.debugNoSpaceballError);
    EXPECT_FALSE(s.debugNoCrossError);
    EXPECT_FALSE(s.debugNoLongballError);
    EXPECT_FALSE(s.debugNoShotError);
    EXPECT_FALSE(s.debugNoShotCurl);
    EXPECT_FALSE(s.debugKnobbleBots);
    EXPECT_FALSE(s.debugSpeedThrough);
    EXPECT_FALSE(s.debugMulti);
    EXPECT_FALSE(s.debugForcePenalty);
    EXPECT_FALSE(s.debugStandstill);
    EXPECT_FALSE(s.debugSpotSide);
    EXPECT_FALSE(s.debugDribbleVelocity);
    EXPECT_FALSE(s.debugTriggerShootout);
    EXPECT_EQ(s.debugSpotType, MatchDebugSettings::testThrowIns);
    EXPECT_EQ(s.debugForceInjuries, 0);
    EXPECT_EQ(s.debugForceFouls, (std::array<int, 2>{0, 0}));
}

}  // namespace

TEST_F(MatchDebugSettingsTest, FirstUseGivesThePlayDefaults) {
    expectPlayDefaults(MatchDebugSettings::Instance());
    // This reader reports debugFormationsFromOppositionPositions, as the next test shows by
    // switching that field off.
    EXPECT_TRUE(MatchDebugSettings::UseNewF2B());
    EXPECT_EQ(MatchDebugSettings::DebugForceInjuries(), 0);
    EXPECT_EQ(MatchDebugSettings::DebugForceFouls(), (std::array<int, 2>{0, 0}));
}

TEST_F(MatchDebugSettingsTest, ChangesReachEveryReaderUntilTheObjectIsDropped) {
    MatchDebugSettings& s = MatchDebugSettings::Instance();
    EXPECT_EQ(&MatchDebugSettings::Instance(), &s);

    s.debugFormationsFromOppositionPositions = false;
    s.debugForceInjuries = 2;
    // The accessor hands out a reference, so writing through it changes the settings object
    // itself: {0, 0} becomes {0, 5}.
    MatchDebugSettings::DebugForceFouls()[1] = 5;
    s.debugStandstill = true;
    EXPECT_FALSE(MatchDebugSettings::UseNewF2B());
    EXPECT_EQ(MatchDebugSettings::DebugForceInjuries(), 2);
    EXPECT_EQ(MatchDebugSettings::Instance().debugForceFouls, (std::array<int, 2>{0, 5}));
    EXPECT_TRUE(MatchDebugSettings::Instance().debugStandstill);

    MatchDebugSettings::DestroyInstance();
    // Fetches the object anew, because s refers to the one just dropped and must not be used any
    // more.
    expectPlayDefaults(MatchDebugSettings::Instance());
}

TEST_F(MatchDebugSettingsTest, EachThreadHasItsOwnSettings) {
    MatchDebugSettings::Instance().debugMarkingEnabled = false;
    MatchDebugSettings::Instance().debugGameSpeed = 3.0f;
    bool otherChanged = false;
    std::thread other([&] {
        // The new thread sees plain defaults although the starting thread has already changed
        // marking and game speed.
        expectPlayDefaults(MatchDebugSettings::Instance());
        MatchDebugSettings::Instance().debugNoOffsides = true;
        otherChanged = MatchDebugSettings::Instance().debugNoOffsides;
        // The fixture's clean-up runs on the test's own thread and does not reach this thread's
        // object, so it is dropped here.
        MatchDebugSettings::DestroyInstance();
    });
    // Joining first makes the write to otherChanged visible and finished before it is read below.
    other.join();
    EXPECT_TRUE(otherChanged);
    EXPECT_FALSE(MatchDebugSettings::Instance().debugMarkingEnabled);
    EXPECT_EQ(MatchDebugSettings::Instance().debugGameSpeed, 3.0f);
    EXPECT_FALSE(MatchDebugSettings::Instance().debugNoOffsides);
}

TEST_F(MatchDebugSettingsTest, PitchDebugPointSharesItsPoint) {
    Ref<v3d> p = makeRef<v3d>(1.0f, 2.0f, 0.0f);
    // With only a point given, the colour is {1, 1, 0, 1} and the shape a sphere; the two
    // constructions below override first the colour, then the shape too.
    MatchDebugSettings::pitchDebugPoint plain(p);
    EXPECT_EQ(plain.point.get(), p.get());
    EXPECT_EQ(plain.color, (std::array<float, 4>{1.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(plain.shape, MatchDebugSettings::pitchDebugPoint::Sphere);

    MatchDebugSettings::pitchDebugPoint red(p, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(red.color, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(red.shape, MatchDebugSettings::pitchDebugPoint::Sphere);

    MatchDebugSettings::pitchDebugPoint cross(p, {0.0f, 0.0f, 1.0f, 1.0f}, MatchDebugSettings::pitchDebugPoint::Cross);
    EXPECT_EQ(cross.shape, MatchDebugSettings::pitchDebugPoint::Cross);
    // One reference is held by p itself and one by each of the three debug points: 1 + 3 = 4.
    EXPECT_EQ(p->refCount(), 4u);
}
