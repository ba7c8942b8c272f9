// The goal bookkeeping of received states, fed the state messages a runner
// match wrote, as a client takes them in: every goal is recorded with the
// credit the engine gave it, after a shot, counted by the next state, and the
// credit and the goal type are written back into the received state.
#include "MatchFigures.h"
#include "MatchRun.h"
#include "match/stats/GVXStats.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using ME::TeamID;
using Bytes = std::vector<std::uint8_t>;

// The messages of a whole runner match, as a client keeps them.
std::vector<Bytes> matchMessages(int seed, matchrun::MatchResult& result) {
    std::vector<std::pair<float, Bytes>> kept;
    matchrun::RunOptions options;
    options.seed = seed;
    options.dataFolder = TEST_DATA_DIR;
    options.traceHash = false;
    options.onMessage = [&kept](const ME::cMatch&, const ME::cState& state, std::span<const std::uint8_t> message) {
        std::erase_if(kept, [&state](const auto& m) { return m.first >= state.time; });
        kept.emplace_back(state.time, Bytes(message.begin(), message.end()));
    };
    result = matchrun::playMatch(options);
    std::vector<Bytes> out;
    for (auto& m : kept) out.push_back(std::move(m.second));
    return out;
}

TEST(ReceivedGoals, EveryGoalIsRecordedWithTheEnginesCreditAfterAShot) {
    int goalsSeen = 0;
    for (int seed = 1; seed <= 50 && goalsSeen < 6; ++seed) {
        matchrun::MatchResult result;
        std::vector<Bytes> messages = matchMessages(seed, result);
        if (result.goals.empty()) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));

        stats::GVXStats recorder;
        matchrun::ReceivedMatch received(seed, TEST_DATA_DIR, recorder);
        stats::ScopedStatsMatch attached(&received.Match());
        stats::MatchEventManager::OnMatchStart();
        stats::MatchEventManager& manager = stats::MatchEventManager::Instance();
        std::vector<ME::Ref<ME::cState>> goalStates;
        std::size_t goalsListed = 0;
        float recordedAt = -1.0f;  // the client's match time when the newest goal was listed
        for (Bytes& m : messages) {
            received.Receive(std::move(m));
            ME::cMatch& c = received.Match();
            ASSERT_GE(c.stateHistory.size(), 2u);
            ME::cState* processed = c.stateHistory[c.stateHistory.size() - 2].get();
            const auto goals = manager.GetAllEventsOfType(stats::MatchEventType::Goal);
            // A goal waits until a state later than the moment it was
            // recorded has been processed, and is counted then.
            if (recordedAt >= 0.0f && processed->time > recordedAt) {
                const auto& last = static_cast<const stats::ScoreEvent&>(*goals.back());
                const stats::MatchEventType counter = stats::MatchEventType::Goal;
                if (!last.ownGoal) {
                    EXPECT_GE(manager.GetPlayerData(counter, last.team, last.playerOnBall), 1);
                }
                recordedAt = -1.0f;
            }
            if (goals.size() > goalsListed) {
                goalsListed = goals.size();
                recordedAt = c.time;
                EXPECT_EQ(manager.WaitingCount(), 2u);  // the goal and its shot
                goalStates.emplace_back(processed);
            }
        }
        manager.EventWaitingRoom(1e9f, 0.0f);

        const auto goals = manager.GetAllEventsOfType(stats::MatchEventType::Goal);
        ASSERT_EQ(goals.size(), result.goals.size());
        for (std::size_t k = 0; k < goals.size(); ++k) {
            const auto& goal = static_cast<const stats::ScoreEvent&>(*goals[k]);
            const matchrun::Goal& engine = result.goals[k];
            SCOPED_TRACE("goal " + std::to_string(k));
            EXPECT_EQ(goal.ownGoal, engine.ownGoal);
            EXPECT_EQ(goal.ownGoal ? stats::OtherSide(goal.team) : goal.team, engine.side);
            EXPECT_EQ(goal.playerOnBall, engine.scorer);
            if (!goal.ownGoal) {
                EXPECT_EQ(goal.Assist() == -1 ? 0 : goal.Assist(), engine.assister);
            }
            // A shot is listed right before every goal.
            const auto& all = manager.AllEvents();
            const auto at = std::find(all.begin(), all.end(), goals[k]);
            ASSERT_NE(at, all.begin());
            EXPECT_EQ((*(at - 1))->eventType, stats::MatchEventType::Shot);
            ++goalsSeen;
        }
        // The credit is written back into the received goal states.
        ASSERT_EQ(goalStates.size(), goals.size());
        for (std::size_t k = 0; k < goals.size(); ++k) {
            const ME::cStateInfo& info = *goalStates[k]->engineStateInfo;
            const auto& players = std::get<std::vector<ME::cPlayerID>>(*info.find("players"));
            EXPECT_EQ(players[0].playerNum, goals[k]->playerOnBall);
            EXPECT_EQ(players[0].team, goals[k]->team);
            EXPECT_EQ(info.getInt("goalType") == 4, static_cast<const stats::ScoreEvent&>(*goals[k]).ownGoal);
        }
        stats::MatchEventManager::ForceCleanup();
    }
    EXPECT_GT(goalsSeen, 0);
}

}  // namespace
