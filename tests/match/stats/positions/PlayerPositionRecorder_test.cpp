/*
 * Samples players' positions from engine states and answers queries about place, distance and
 * possession. PlayerPositionRecorder filters a state, takes one point from each player's run,
 * mirrors it if the side's starting end calls for that, and passes it to a PlayerPositionStore per
 * player and to the heatmap. The store keeps packed samples and a running distance. The stores and
 * the starting ends are static, so the fixture sets them up before each test and OnMatchStart must
 * precede sampling.
 */
#include "match/stats/StatsPositionConverter.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/positions/StartingEnds.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "me/flow/cState.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cPersonState.h"
#include "me/team/cTeamState.h"
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using namespace stats;

namespace {

// A player's saved state whose run starts its sections at the given points.
Ref<cPlayerState> playerAt(int num, std::initializer_list<v3d> sectionStarts) {
    auto ps = makeRef<cPlayerState>();
    ps->playerNum = num;
    auto it = sectionStarts.begin();
    // The first point is the run's own start at time 10; the others are added as sections at
    // offsets of 1, 2 and so on, in rising order. The list must hold at least one point, as its
    // first element is read unchecked.
    auto run = makeRef<cRun>(makeRef<v3d>(it->vx, it->vy, it->vz).get(), makeRef<v3d>().get(), 10.0f);
    float t = 0.0f;
    for (++it; it != sectionStarts.end(); ++it)
        cRun::addSection(run.get(), t += 1.0f, makeRef<v3d>(it->vx, it->vy, it->vz).get(), makeRef<v3d>().get());
    ps->personState.run = run;
    return ps;
}

Ref<cState> stateWith(float time, int code, std::vector<Ref<cPlayerState>> home, std::vector<Ref<cPlayerState>> away) {
    auto s = makeRef<cState>();
    s->time = time;
    // The two seconds up to the next state are what a sampled state adds to the possession of
    // home's number 2, who has the ball in each state built here.
    s->nextStateTime = time + 2.0f;
    s->engineState = code;
    s->teamInPlay = TeamID::HOME;
    s->playerOnBall = 2;
    auto h = makeRef<cTeamState>();
    h->players = std::move(home);
    auto a = makeRef<cTeamState>();
    a->players = std::move(away);
    s->teams[TeamID::HOME] = h;
    s->teams[TeamID::AWAY] = a;
    return s;
}

struct RecorderTest : ::testing::Test {
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        // The ends are static and survive a recorder's cleanup. Each test starts with the same
        // side at both ends, a pairing that a real match cannot have, so a leftover from the
        // previous test cannot decide the mirroring.
        StartingEnds::NegativeEndTeam = StartingEnds::PositiveEndTeam = TeamID::HOME;
        recorder = PlayerPositionRecorder::Instance();
        recorder->OnMatchStart();
        HeatmapController::Instance().OnMatchStart();
    }
    void TearDown() override {
        PlayerPositionRecorder::Cleanup();
        HeatmapController::Cleanup();
        FrameLoop::Instance().Reset();
    }
    PlayerPositionRecorder* recorder = nullptr;
};

}  // namespace

// A tie goes to the earlier sample: 15 lies midway between 10 and 20 and yields 10. Times before
// the first or after the last sample yield that end sample, and an empty store yields no value at
// all.
TEST(PlayerPositionStore, ClosestSampleIsTheNearestOneTheLastIncluded) {
    PlayerPositionStore store;
    EXPECT_FALSE(store.GetClosestPositionToTime(5.0f));
    for (float t : {10.0f, 20.0f, 30.0f, 40.0f}) store.AddPlayerPosition(v3d(t, 0, 0), t, -1.0f);
    struct Case {
        float time, expected;
    } cases[] = {{19.5f, 20}, {15.0f, 10}, {25.0f, 20}, {35.0f, 30}, {38.0f, 40}, {99.0f, 40}, {-5.0f, 10}, {20.0f, 20}};
    for (const Case& c : cases) {
        auto s = store.GetClosestPositionToTime(c.time);
        ASSERT_TRUE(s) << c.time;
        EXPECT_EQ(s->Time(), c.expected) << c.time;
    }
    PlayerPositionStore one;
    one.AddPlayerPosition(v3d(1, 2, 0), 3.0f, -1.0f);
    ASSERT_TRUE(one.GetClosestPositionToTime(100.0f));
}

// Packing floors 3.005 and 4.009 to 3.00 and 4.00, so the step to (6, 8) is exactly 3 by 4, or 5
// m. Distance is measured from what was stored, not from what was passed in.
TEST(PlayerPositionStore, DistanceRunsFromThePackedPreviousSample) {
    PlayerPositionStore store;
    store.AddPlayerPosition(v3d(3.005f, 4.009f, 2.0f), 1.0f, -1.0f);
    EXPECT_EQ(store.DistanceMoved(), 0.0f);
    store.AddPlayerPosition(v3d(6.0f, 8.0f, 0.0f), 2.0f, -1.0f);
    // From (3.00, 4.00, 0) as read back.
    EXPECT_NEAR(store.DistanceMoved(), 5.0f, 1e-3f);
    // A negative third argument lets the store measure the step itself, while a given distance is
    // added as it is: the total becomes 5 + 2.5 = 7.5, although the straight line back to the
    // origin is 10 m.
    store.AddPlayerPosition(v3d(0, 0, 0), 3.0f, 2.5f);
    EXPECT_NEAR(store.DistanceMoved(), 7.5f, 1e-3f);
    // Clearing drops the samples but keeps the distance, so totals can still be read afterwards.
    // Asking for the last position must also work on the emptied store.
    store.ClearData();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_NEAR(store.DistanceMoved(), 7.5f, 1e-3f);
    StatsVector last = store.GetLastRecordedPosition();
    EXPECT_EQ(last.x, 0.0f);
}

TEST_F(RecorderTest, FilteredStatesAddNothingAndShortRunsAreSkipped) {
    struct Case {
        int code;
        bool sampled;
    } cases[] = {{7, false}, {9, true}, {10, false}, {53, true}, {224, false}, {405, true}, {500, false}, {509, false},
                 {510, true}, {607, false}, {1, true}};
    for (const Case& c : cases) EXPECT_EQ(PlayerPositionRecorder::ShouldPositionBeRecorded(*stateWith(0, c.code, {}, {})), c.sampled) << c.code;

    // Code 7 is filtered out, so the whole state is ignored: the 20 m run leaves no sample, and
    // the possession of player 2 stays at 0 as well.
    auto throwIn = stateWith(5, 7, {playerAt(2, {v3d(-30, 0, 0), v3d(-10, 0, 0)})}, {});
    recorder->AddPositionsFromCurrentState(*throwIn);
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 2));
    EXPECT_EQ(PlayerPositionRecorder::GetPlayerPosessionValue(TeamID::HOME, 2), 0.0f);

    // Player 2's run covers 20 m from first to last point and is sampled. Player 3 covers only the
    // diagonal of 5 by 5 m, which is too short.
    auto corner = stateWith(6, 9,
                            {playerAt(2, {v3d(-30, 0, 0), v3d(-25, 0, 0), v3d(-10, 0, 0)}),
                             playerAt(3, {v3d(0, 0, 0), v3d(5, 5, 0)})},
                            {});
    recorder->AddPositionsFromCurrentState(*corner);
    EXPECT_TRUE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 2));
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 3));  // 7.07 m: no sample
    // The middle section's start is the sample; the home side started at the
    // negative end, so in the first half its samples are mirrored.
    StatsVector p = PlayerPositionRecorder::GetLastPositionRecorded(TeamID::HOME, 2);
    // The point taken is the start at index count / 2, here 3 / 2 = 1, so x = -25, which mirroring
    // turns into 25.
    EXPECT_NEAR(p.x, 25.0f, 0.02f);
    EXPECT_EQ(StartingEnds::NegativeEndTeam, TeamID::HOME);
    // The corner runs from 6 to 8, so its two seconds go to the player on the ball and to his
    // side's total.
    EXPECT_FLOAT_EQ(PlayerPositionRecorder::GetPlayerPosessionValue(TeamID::HOME, 2), 2.0f);
    EXPECT_FLOAT_EQ(recorder->GetTotalTeamPosessionTime(TeamID::HOME), 2.0f);
    EXPECT_FLOAT_EQ(recorder->GetTotalTeamPosessionTime(TeamID::UNDEFINED), 0.0f);
    EXPECT_TRUE(recorder->HeatmapUpdatedThisFrame);
    ASSERT_TRUE(HeatmapController::Instance().GetHeatmapData(TeamID::HOME)->contains(2));
}

TEST_F(RecorderTest, StartingEndsComeFromTheFirstSampledStateOnly) {
    // Home's run begins at x = 40 and away's at -40, which settles the ends. With two points the
    // sample is the second one, 20 and -20.
    auto first = stateWith(1, 1, {playerAt(1, {v3d(40, 0, 0), v3d(20, 0, 0)})}, {playerAt(1, {v3d(-40, 0, 0), v3d(-20, 0, 0)})});
    recorder->AddPositionsFromCurrentState(*first);
    EXPECT_EQ(StartingEnds::PositiveEndTeam, TeamID::HOME);
    EXPECT_EQ(StartingEnds::NegativeEndTeam, TeamID::AWAY);
    // The away side defends the negative end already: its sample stays.
    EXPECT_NEAR(PlayerPositionRecorder::GetLastPositionRecorded(TeamID::AWAY, 1).x, -20.0f, 0.02f);
    // The sides have swapped places here, but the ends stay as first found. Were they worked out
    // again, home would count as starting at the negative end and its sample would be turned to
    // 20.
    auto later = stateWith(3, 1, {playerAt(1, {v3d(-40, 0, 0), v3d(-20, 0, 0)})}, {playerAt(1, {v3d(40, 0, 0), v3d(20, 0, 0)})});
    recorder->AddPositionsFromCurrentState(*later);
    EXPECT_EQ(StartingEnds::PositiveEndTeam, TeamID::HOME);
    EXPECT_EQ(StartingEnds::NegativeEndTeam, TeamID::AWAY);
    // Neither side started at the other end: nothing is mirrored.
    EXPECT_NEAR(PlayerPositionRecorder::GetLastPositionRecorded(TeamID::HOME, 1).x, -20.0f, 0.02f);
    EXPECT_NEAR(PlayerPositionRecorder::GetLastPositionRecorded(TeamID::AWAY, 1).x, 20.0f, 0.02f);
}

TEST_F(RecorderTest, QueriesForOtherSidesAndMissingPlayersAnswerEmpty) {
    recorder->AddPosition(1.0f, v3d(5, 5, 0), TeamID::HOME, 4, -1.0f);
    recorder->AddPosition(2.0f, v3d(8, 9, 0), TeamID::HOME, 4, -1.0f);
    recorder->AddPosition(1.0f, v3d(5, 5, 0), TeamID::AWAY, 9, -1.0f);
    EXPECT_NEAR(PlayerPositionRecorder::GetTeamDistanceMoved("home"), 5.0f, 0.02f);
    // The side is matched by exact text. Away has a single sample at this point and so no
    // distance, which is why the sum is 0.
    EXPECT_EQ(PlayerPositionRecorder::GetTeamDistanceMoved("Home"), 0.0f);  // any other text sums the away side
    EXPECT_EQ(PlayerPositionRecorder::GetPlayerDistanceMoved(TeamID::BOTH, 4), 0.0f);
    // Asking for a number that has no store creates an empty one. That is why 11 is among the
    // stores below, while DoesPlayerExist still says no because it has no samples.
    EXPECT_EQ(PlayerPositionRecorder::GetPlayerDistanceMoved(TeamID::AWAY, 11), 0.0f);
    EXPECT_TRUE(PlayerPositionRecorder::Stores(TeamID::AWAY)->contains(11));
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::AWAY, 11));
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::BOTH, 4));
    EXPECT_EQ(PlayerPositionRecorder::GetClosestPositionToAtTime(1.0f, TeamID::UNDEFINED, 4).x, 0.0f);
    EXPECT_NEAR(PlayerPositionRecorder::GetClosestPositionToAtTime(1.9f, TeamID::HOME, 4).y, 9.0f, 0.02f);
    EXPECT_TRUE(PlayerPositionRecorder::GetAllPlayersAtTime(1.0f, TeamID::BOTH).empty());
    auto at = PlayerPositionRecorder::GetAllPlayersAtTime(1.2f, TeamID::AWAY);
    // Number 11 has an entry without a value, thanks to the earlier distance query; without that
    // query at(11) would throw.
    ASSERT_TRUE(at.at(9));
    EXPECT_FALSE(at.at(11));
    EXPECT_EQ(PlayerPositionRecorder::GetAllPlayersOnTeam(TeamID::AWAY), (std::vector<int>{9, 11}));
    // This cleanup removes the samples, so the player no longer counts as existing, but the
    // distance covered remains for totals over several matches.
    PlayerPositionRecorder::ManyMatchesCleanup();
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 4));
    EXPECT_NEAR(PlayerPositionRecorder::GetTeamDistanceMoved("home"), 5.0f, 0.02f);
}

// One switch is changed at a time and put back before the next, so each refusal has a single
// cause. The switches are shared, and the last line restores them for the tests that follow.
TEST_F(RecorderTest, SamplingStopsWhileTheMatchIsPausedOrReplaying) {
    SamplingSwitches& live = SamplingSwitches::Current();
    EXPECT_TRUE(recorder->ShouldSamplePosition());
    live.paused = true;
    EXPECT_FALSE(recorder->ShouldSamplePosition());
    live.paused = false;
    live.inReplay = true;
    EXPECT_FALSE(recorder->ShouldSamplePosition());
    live.inReplay = false;
    live.running = false;
    EXPECT_FALSE(recorder->ShouldSamplePosition());
    live.running = true;
}
