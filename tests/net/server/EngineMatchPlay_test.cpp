// The engine behind the match runner's seam, as the match server plays it:
// a side a user plays holds generation at its pauses until its input or
// its time-out, the half-time break holds until released, and one object
// plays match after match with nothing of one reaching the next.
#include "net/server/EngineMatchPlay.h"

#include "me/interaction/MatchInputPass.h"

#include <algorithm>

#include <gtest/gtest.h>

using net::server::EngineMatchPlay;
using net::server::ServerMatchPlay;

namespace {

using Messages = std::vector<std::vector<std::uint8_t>>;

// Plays a computer-managed match to its end (breaks released at once).
Messages playThrough(EngineMatchPlay& play, int seed) {
    play.Start(seed, 1.0, nullptr, {false, false});
    Messages all;
    for (int frame = 0; frame < 200000 && !play.Finished(); ++frame) {
        if (play.HeldAtBreak()) play.ReleaseBreak();
        for (auto& message : play.Advance()) all.push_back(std::move(message));
    }
    return all;
}

ME::Ref<ME::MatchInput> passInto(std::int32_t pauseId) {
    auto pass = ME::makeRef<ME::MatchInputPass>();
    pass->target.vx = 10.0f;
    pass->target.vy = 5.0f;
    pass->SetPauseID(pauseId);
    return pass;
}

}  // namespace

TEST(EngineMatchPlay, MatchAfterMatchInOneObjectPlaysEachAsIfItWereTheFirst) {
    EngineMatchPlay play(TEST_DATA_DIR);
    const Messages first = playThrough(play, 31);
    ASSERT_TRUE(play.Finished());
    EXPECT_EQ(play.stopReason(), "");
    ASSERT_GT(first.size(), 100u);
    const auto firstScore = play.Score();
    const auto firstBest = play.PlayerOfTheMatchId();
    // Every goal of the score, at its time, in order.
    const auto goals = play.GoalTimes();
    EXPECT_EQ(goals.size(), static_cast<std::size_t>(firstScore[0] + firstScore[1]));
    EXPECT_TRUE(std::is_sorted(goals.begin(), goals.end()));
    const Messages other = playThrough(play, 32);
    EXPECT_NE(other, first);
    // The same seed again, after another match in the same object and process.
    EXPECT_EQ(playThrough(play, 31), first);
    EXPECT_EQ(play.Score(), firstScore);
    EXPECT_EQ(play.PlayerOfTheMatchId(), firstBest);
}

TEST(EngineMatchPlay, TheResultNamesAPlayerOfTheMatchFromTheMatchsOwnPlayers) {
    auto record = std::make_shared<ME::SeFixtureInfo>();
    for (auto* team : {record->fixtureInfo->home.get(), record->fixtureInfo->away.get()})
        for (std::size_t n = 1; n < team->players.size(); ++n)
            if (team->players[n]) team->players[n]->id = static_cast<std::int32_t>((team == record->fixtureInfo->home.get() ? 1000 : 2000) + n);
    EngineMatchPlay play(TEST_DATA_DIR);
    play.Start(31, 1.0, record, {false, false});
    for (int frame = 0; frame < 200000 && !play.Finished(); ++frame) {
        if (play.HeldAtBreak()) play.ReleaseBreak();
        play.Advance();
    }
    ASSERT_TRUE(play.Finished());
    const std::int32_t best = play.PlayerOfTheMatchId();
    EXPECT_TRUE((best > 1000 && best <= 1016) || (best > 2000 && best <= 2016)) << best;
}

TEST(EngineMatchPlay, AUserSidesPausesWaitForTheRunnerAndTakeItsInputOrTimeOut) {
    EngineMatchPlay play(TEST_DATA_DIR);
    play.Start(44, 1.0, nullptr, {true, true});
    int inputs = 0, timeOuts = 0, breaks = 0, told = 0;
    std::optional<std::int32_t> lastHeld;
    for (int frame = 0; frame < 200000 && !play.Finished(); ++frame) {
        if (play.HeldAtBreak()) {
            ++breaks;
            play.ReleaseBreak();
        }
        if (const auto held = play.HeldUserPause()) {
            if (held->pauseId != lastHeld) {
                // Held: a further frame does not settle it.
                lastHeld = held->pauseId;
                const auto notice = play.NoticeOfPause(held->pauseId);
                ASSERT_TRUE(notice);
                told += !notice->chains.empty() || !notice->pauses.empty();
                // Told once: asked again, nothing new.
                const auto again = play.NoticeOfPause(held->pauseId);
                EXPECT_TRUE(again && again->chains.empty() && again->pauses.empty());
                play.Advance();
                const auto still = play.HeldUserPause();
                ASSERT_TRUE(still && still->pauseId == held->pauseId);
                // The other side's input for it is refused.
                EXPECT_FALSE(play.AddInput(1 - held->side, passInto(held->pauseId)));
            }
            // Every other pause is answered, the rest time out.
            if (held->pauseId % 2 == 0) {
                ASSERT_TRUE(play.AddInput(held->side, passInto(held->pauseId)));
                ++inputs;
            } else {
                play.TimeOutPause(held->pauseId);
                ++timeOuts;
            }
            EXPECT_FALSE(play.HeldUserPause() && play.HeldUserPause()->pauseId == held->pauseId);
        }
        play.Advance();
    }
    ASSERT_TRUE(play.Finished()) << play.stopReason();
    EXPECT_EQ(play.stopReason(), "");
    EXPECT_GT(inputs, 0);
    EXPECT_GT(timeOuts, 0);
    EXPECT_EQ(told, inputs + timeOuts);
    EXPECT_GE(breaks, 1);
}

TEST(EngineMatchPlay, HighlightFactsFollowTheMatchMarksKeepItsStatesAndEachGoalMarksItsSkippableStretch) {
    // The match as the runner's highlight switch marks it, and unmarked.
    EngineMatchPlay marked(TEST_DATA_DIR);
    const int seed = 7;  // a match with a goal (the first of the runner's one-minute matches)
    marked.Start(seed, 1.0, nullptr, {false, false});
    Messages markedMessages;
    std::vector<ServerMatchPlay::SkipStretch> stretches;
    int realtime = 0, interactive = 0;
    float last = -1.0f;
    for (int frame = 0; frame < 200000 && !marked.Finished(); ++frame) {
        if (marked.HeldAtBreak()) marked.ReleaseBreak();
        for (auto& message : marked.Advance()) markedMessages.push_back(std::move(message));
        if (marked.Finished()) break;
        const auto facts = marked.Highlight();
        EXPECT_GE(facts.time, last);
        last = facts.time;
        if (frame == 0) {
            EXPECT_TRUE(facts.realtimeState);  // the walk-out
        }
        realtime += facts.realtimeState;
        interactive += facts.inInteraction;
        marked.SetHighlight(facts.realtimeState || facts.inInteraction ? 1 : 0, facts.inInteraction ? 1 : 2);
        for (const auto& stretch : marked.TakeSkipStretches()) stretches.push_back(stretch);
    }
    ASSERT_TRUE(marked.Finished()) << marked.stopReason();
    EXPECT_EQ(marked.stopReason(), "");
    EXPECT_GT(realtime, 0);
    EXPECT_GT(interactive, 0);
    const auto goals = marked.GoalTimes();
    ASSERT_FALSE(goals.empty());
    ASSERT_EQ(stretches.size(), goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        EXPECT_GE(stretches[i].start, goals[i]);
        EXPECT_LT(stretches[i].start, goals[i] + 5.0f);
        EXPECT_EQ(stretches[i].end, stretches[i].start + 10.0f);
    }
    EngineMatchPlay plain(TEST_DATA_DIR);
    EXPECT_TRUE(playThrough(plain, seed) == markedMessages);
}
