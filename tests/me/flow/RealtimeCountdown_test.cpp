/*
 * Drives the countdown with a hand-moved clock, so that seconds pass without real waiting. A test
 * starts a countdown on the fixture's clock, moves the clock and pumps UpdateRunning(), then reads
 * the outcome from the fired counter, Instance(), length and the captured log. One countdown at a
 * time is reachable through Instance(), and it outlives the call that started it, so each test has
 * to leave none behind for the next.
 */
#include "me/flow/ManualClock.h"
#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cMatch.h"

#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ME::ManualClock;

namespace {

class RealtimeCountdownTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The actions capture the fixture and the countdown reads its clock, so it must go before
        // the members do; false keeps the action from running.
        if (RealtimeCountdown::Instance()) RealtimeCountdown::Instance()->StopCountdown(false);
    }

    // Moves the clock in frame steps, pumping the countdown each frame.
    void run(double seconds, double frame) {
        // The tolerance absorbs rounding: nine additions of 0.1 give slightly less than 0.9, and
        // without it run(0.9, 0.1) would take a tenth frame. A length that is no multiple of the
        // frame is overshot by part of a frame.
        for (double t = 0.0; t < seconds - 1e-9; t += frame) {
            clock.Advance(frame);
            RealtimeCountdown::UpdateRunning();
        }
    }

    ManualClock clock{100.0};
    int fired = 0;
    LogLines log;
    // A reference, so lines captured later show up here too.
    std::vector<std::string>& logs = log.lines;
};

}  // namespace

TEST_F(RealtimeCountdownTest, RunsOutAfterItsLengthOfClockTimeWhateverTheFrameRate) {
    for (double frame : {1.0 / 60.0, 0.25, 1.0, 7.0}) {
        SCOPED_TRACE(frame);
        fired = 0;
        clock.Set(100.0);
        RealtimeCountdown::StartRealtimeCountdown(30.0f, [this] { ++fired; }, clock);
        run(28.0, frame);
        EXPECT_EQ(fired, 0);
        // With 7 s frames the clock stands at 28 s after four pumps and at 35 s after the fifth,
        // so 30 s must go in five pumps: one pump has to take off several seconds.
        run(35.0 - 28.0, frame);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    }
}

TEST_F(RealtimeCountdownTest, NothingMovesWithoutTheClock) {
    RealtimeCountdown::StartRealtimeCountdown(2.0f, [this] { ++fired; }, clock);
    for (int i = 0; i < 1000; ++i) RealtimeCountdown::UpdateRunning();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(RealtimeCountdown::Instance()->length, 2.0f);
    // The length drops in whole seconds: still 2 after 0.999 s, then 1 once the full second is
    // reached.
    clock.Advance(0.999);
    RealtimeCountdown::UpdateRunning();
    EXPECT_EQ(RealtimeCountdown::Instance()->length, 2.0f);
    clock.Advance(0.001);
    RealtimeCountdown::UpdateRunning();
    EXPECT_EQ(RealtimeCountdown::Instance()->length, 1.0f);
}

TEST_F(RealtimeCountdownTest, HalfSecondRunsOutAfterOneSecond) {
    RealtimeCountdown::StartRealtimeCountdown(0.5f, [this] { ++fired; }, clock);
    run(0.9, 0.1);
    EXPECT_EQ(fired, 0);
    run(0.2, 0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(RealtimeCountdownTest, SecondStartOnlyLogsAndNewOneMayStartOnceGone) {
    RealtimeCountdown::StartRealtimeCountdown(5.0f, [this] { ++fired; }, clock);
    RealtimeCountdown* first = RealtimeCountdown::Instance();
    RealtimeCountdown::StartRealtimeCountdown(1.0f, [this] { fired += 100; }, clock);
    EXPECT_EQ(RealtimeCountdown::Instance(), first);
    EXPECT_EQ(first->length, 5.0f);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "TIMER ALREADY ACTIVE");

    first->StopCountdown(false);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    // Ten seconds outlast both lengths, so either action would show in fired, the refused one as
    // 100.
    run(10.0, 1.0);
    EXPECT_EQ(fired, 0);

    RealtimeCountdown::StartRealtimeCountdown(1.0f, nullptr, clock);  // no action: ends silently
    run(1.0, 1.0);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(RealtimeCountdownTest, StopRunsTheActionOnlyWhenAsked) {
    RealtimeCountdown::StartRealtimeCountdown(5.0f, [this] { ++fired; }, clock);
    RealtimeCountdown::Instance()->StopCountdown(true);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
}

TEST_F(RealtimeCountdownTest, ActionMayStartTheNextCountdown) {
    RealtimeCountdown::StartRealtimeCountdown(1.0f,
                                              [this] {
                                                  ++fired;
                                                  // This start succeeds only if the finished countdown
                                                  // has given up its place before its action runs;
                                                  // otherwise it would log and start nothing.
                                                  RealtimeCountdown::StartRealtimeCountdown(
                                                      2.0f, [this] { fired += 10; }, clock);
                                              },
                                              clock);
    run(1.0, 1.0);
    EXPECT_EQ(fired, 1);
    ASSERT_NE(RealtimeCountdown::Instance(), nullptr);
    EXPECT_TRUE(logs.empty());
    run(2.0, 1.0);
    EXPECT_EQ(fired, 11);
}

TEST_F(RealtimeCountdownTest, SetLengthAddsARoutineAlongsideTheRunningOne) {
    RealtimeCountdown::StartRealtimeCountdown(10.0f, [this] { ++fired; }, clock);
    clock.Advance(0.5);
    // The old routine ticks at 101 and 102, the new one at 101.5 and 102.5, both on the same
    // length: 4, 3, 2, 1, 0. The new action replaces the old, so fired ends at 10, not 11.
    RealtimeCountdown::Instance()->SetLength(4.0f, [this] { fired += 10; });
    // Two routines each take a second off: 4 s are gone after 2 s of clock.
    run(1.0, 0.5);
    EXPECT_EQ(RealtimeCountdown::Instance()->length, 2.0f);
    run(1.0, 0.5);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    EXPECT_EQ(fired, 10);
}

TEST_F(RealtimeCountdownTest, SameClockSameOutcome) {
    // The countdown only follows the clock it is given, so replaying the same
    // clock readings gives the same frame of expiry.
    auto expiryFrame = [this](double start) {
        // On the second call this sets the clock back from 30 to 0, which no countdown sees
        // because the first has already run out.
        clock.Set(start);
        bool done = false;
        RealtimeCountdown::StartRealtimeCountdown(30.0f, [&done] { done = true; }, clock);
        int frame = 0;
        while (!done) {
            clock.Advance(0.25);
            RealtimeCountdown::UpdateRunning();
            ++frame;
        }
        return frame;
    };
    const int first = expiryFrame(0.0);
    EXPECT_EQ(expiryFrame(0.0), first);
    EXPECT_EQ(first, 120);
}

// A match left during its end-of-period wait takes its countdown with it:
// the countdown read the match's own clock, which is gone, and the next
// match on the thread must start with none running.
TEST_F(RealtimeCountdownTest, AMatchThatGoesTakesTheCountdownReadingItsClock) {
    ManualClock other{0.0};
    RealtimeCountdown::StartRealtimeCountdown(3.0f, [&] { ++fired; }, clock);
    RealtimeCountdown::StopIfReading(&other);
    ASSERT_NE(RealtimeCountdown::Instance(), nullptr);  // another clock's owner leaves it alone

    {
        auto engine = enginetest::makeServer(5);
        // The fixture's countdown must end first, or the next start would be refused and the
        // engine's clock never read.
        RealtimeCountdown::Instance()->StopCountdown(false);
        RealtimeCountdown::StartRealtimeCountdown(3.0f, [&] { ++fired; }, *engine->match->realtimeClock);
    }
    // Leaving the block destroyed the engine, which ended the countdown without running its
    // action.
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    EXPECT_EQ(fired, 0);
    RealtimeCountdown::UpdateRunning();  // nothing left to read a dead clock
}
