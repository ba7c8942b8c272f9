/*
 * Records the ball's positions and the players' touches and checks what the queries give back.
 * Ball samples go into BallPositionRecorder, which also feeds the ball grid of HeatmapController,
 * and a state filter decides which engine states count. TouchesMoniter takes states through
 * KickBall and keeps one touch per change of player, each with its own texts and ball position.
 * These objects and the recording flag are shared by the whole process, so the fixture clears them
 * after every test.
 */
#include "match/stats/positions/BallPositionRecorder.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "match/stats/positions/TouchesMoniter.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

using namespace ME;
using namespace stats;

namespace {
struct BallTest : ::testing::Test {
    // A manual clock replaces the running one, so no test here depends on real time; TearDown puts
    // the default back.
    void SetUp() override { FrameLoop::Instance().Reset(std::make_shared<ManualClock>()); }
    void TearDown() override {
        BallPositionRecorder::Cleanup();
        TouchesMoniter::Cleanup();
        HeatmapController::Cleanup();
        // The flag is a static member and would otherwise stay on for the next test, which may
        // rely on touches being ignored at first.
        TouchesMoniter::CanRecordTouches = false;
        FrameLoop::Instance().Reset();
    }
};

Ref<cState> stateOf(int code, TeamID side = TeamID::HOME, int player = 2, float time = 0.0f) {
    auto s = makeRef<cState>();
    s->engineState = code;
    s->teamInPlay = side;
    s->playerOnBall = player;
    s->time = time;
    return s;
}
}  // namespace

TEST_F(BallTest, TimeRangeIncludesBothBoundsAndFeedsTheBallHeatmap) {
    BallPositionRecorder* r = BallPositionRecorder::Instance();
    for (float t : {1.0f, 2.0f, 3.0f, 4.0f}) r->AddBallPosition(t, v3d(t, -t, 1.5f), TeamID::AWAY, 5);
    auto got = r->GetPositionsInTimeRange(2.0f, 3.0f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Time(), 2.0f);
    EXPECT_EQ(got[1].Time(), 3.0f);
    // The stored position is coarser than the one passed in: y may be off by about a centimetre,
    // and the height of 1.5 comes back as 0.
    EXPECT_NEAR(got[1].Position().y, -3.0f, 0.011f);
    EXPECT_EQ(got[1].Position().z, 0.0f);
    // A range whose start lies after its end gives an empty result; the bounds are not swapped.
    EXPECT_TRUE(r->GetPositionsInTimeRange(3.0f, 2.0f).empty());
    EXPECT_EQ(r->totalPositions, 4);
    EXPECT_EQ(HeatmapController::Instance().GetBallData()->dataPointsInTotal, 4);
    // The recorder reads this shared switch itself, so a paused sample is dropped without the
    // caller checking. It is switched back right after the call so that later tests do not inherit
    // the pause.
    SamplingSwitches::Current().paused = true;
    r->AddBallPosition(5.0f, v3d(0, 0, 0), TeamID::AWAY, 5);
    SamplingSwitches::Current().paused = false;
    EXPECT_EQ(r->totalPositions, 4);
}

// The two answers are independent. Codes 7, 224 and 2 are recorded although the ball is not in
// play, while 504 counts as in play but is not recorded, so neither test can stand in for the
// other.
TEST_F(BallTest, BallFilterAndBallInPlayReadTheGivenState) {
    struct Case {
        int code;
        bool recorded, inPlay;
    } cases[] = {{9, false, false},   {7, true, false},    {104, false, false}, {1, true, true},  {100, false, false},
                 {224, true, false},  {2, true, false},    {500, true, true},   {504, false, true}, {13, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(BallPositionRecorder::ShouldPositionBeRecorded(*stateOf(c.code)), c.recorded) << c.code;
        EXPECT_EQ(BallPositionRecorder::IsBallInPlay(*stateOf(c.code)), c.inPlay) << c.code;
    }
}

TEST_F(BallTest, OneTouchPerChangeOfPlayerEachWithItsOwnTexts) {
    TouchesMoniter* m = TouchesMoniter::Instance();
    auto kicked = [&](TeamID side, int player, float time, const std::string& text) {
        auto s = stateOf(1, side, player, time);
        // This address is no real object and must never be dereferenced. KickBall needs a non-null
        // player here, and the touch is identified by teamInPlay and playerOnBall.
        s->playerWithBall = reinterpret_cast<cPlayer*>(0x1);  // only its presence is read
        s->actionInfo = makeRef<cStateInfo>();
        s->actionInfo->set("Kick", std::string(text));
        s->engineStateInfo = makeRef<cStateInfo>();
        s->engineStateInfo->set("Power", 3);
        m->KickBall(*s);
    };
    // A kick made while recording is off also leaves no memory of its player: the same player's
    // next kick still counts as his first touch.
    kicked(TeamID::HOME, 2, 1.0f, "pass");  // not recording yet
    EXPECT_TRUE(m->GetMatchTouchesSequential().empty());
    TouchesMoniter::CanRecordTouches = true;
    kicked(TeamID::HOME, 2, 1.0f, "pass");
    // Player 2 still has the ball, so this kick adds no touch and its text "dribble" is not merged
    // into the first one. Three kicks thus give two touches.
    kicked(TeamID::HOME, 2, 2.0f, "dribble");
    kicked(TeamID::AWAY, 4, 3.0f, "shot");
    const auto& all = m->GetMatchTouchesSequential();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].actionData, (std::vector<std::string>{"Kick | pass"}));
    EXPECT_EQ(all[0].stateData, (std::vector<std::string>{"Power | 3"}));
    EXPECT_EQ(all[1].actionData, (std::vector<std::string>{"Kick | shot"}));

    // The first call builds the sorted cache from the two touches so far. Later calls return the
    // same object, so a touch added afterwards shows up in the sequential list but not in the
    // per-player lookup.
    const auto& sorted = m->GetAllMatchTouchesSorted();
    ASSERT_NE(m->GetAllTouchesForPlayer(TeamID::AWAY, 4), nullptr);
    EXPECT_EQ(m->GetAllTouchesForPlayer(TeamID::HOME, 9), nullptr);
    EXPECT_EQ(m->GetAllTouchesForPlayer(TeamID::BOTH, 4), nullptr);
    kicked(TeamID::HOME, 7, 4.0f, "cross");
    EXPECT_EQ(&m->GetAllMatchTouchesSorted(), &sorted);
    EXPECT_EQ(m->GetAllTouchesForPlayer(TeamID::HOME, 7), nullptr);  // the cache was built before
    EXPECT_EQ(m->GetMatchTouchesSequential().size(), 3u);
}

TEST_F(BallTest, ATouchKeepsWhereTheBallWasWhenTheEngineReusesTheVector) {
    TouchesMoniter::CanRecordTouches = true;
    TouchesMoniter* m = TouchesMoniter::Instance();
    // Both states below hold this one vector. If a touch kept the reference, moving the vector
    // would move the first touch as well.
    auto shared = makeRef<v3d>(10.0f, -4.0f, 0.5f);
    auto s = stateOf(1, TeamID::HOME, 2, 1.0f);
    s->playerWithBall = reinterpret_cast<cPlayer*>(0x1);
    s->prevBallPos = shared;
    m->KickBall(*s);
    // The engine moves the same vector on for its next state.
    shared->vx = -30.0f;
    shared->vy = 12.0f;
    auto next = stateOf(1, TeamID::AWAY, 5, 2.0f);
    next->playerWithBall = reinterpret_cast<cPlayer*>(0x1);
    next->prevBallPos = shared;
    m->KickBall(*next);
    const auto& all = m->GetMatchTouchesSequential();
    ASSERT_EQ(all.size(), 2u);
    ASSERT_TRUE(all[0].posOfTouch);
    EXPECT_NE(all[0].posOfTouch.get(), shared.get());
    EXPECT_EQ(all[0].posOfTouch->vx, 10.0f);
    EXPECT_EQ(all[0].posOfTouch->vy, -4.0f);
    EXPECT_EQ(all[0].posOfTouch->vz, 0.5f);
    // The second touch has the moved value, so the copy is taken at each KickBall and not once per
    // vector.
    EXPECT_EQ(all[1].posOfTouch->vx, -30.0f);
}
