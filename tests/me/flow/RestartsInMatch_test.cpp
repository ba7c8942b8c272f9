// Throw-ins, goal kicks and keeper kicks in whole matches: driven as the
// match loaders drive an online match, a seeded match that comes to each of
// these restarts plays it through its prepare states to the kick and on into
// the next state, instead of repeating the prepare state.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/RealtimeCountdown.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/MatchdayData.h"
#include "platform/Debug.h"
#include "support/HalfTimeRelease.h"
#include "support/NotBuiltYet.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

constexpr int kMaxPrepareStates = 40;  // far more than any restart takes

// For each restart's prepare state: how many times it was entered in a row
// at its longest, and how many times it was left for open play.
struct RestartRun {
    int longest = 0;
    int completed = 0;
};

std::map<int, RestartRun> restartRuns(const cMatch& m) {
    std::map<int, RestartRun> runs;
    int previous = -1;
    int inARow = 0;
    for (const Ref<cState>& s : m.stateHistory) {
        const int code = s->engineState;
        if (code == previous) {
            ++inARow;
        } else {
            // Left for open play (the codes below the period ends'): the kick was taken.
            if (runs.contains(previous) && code < engineStates::FIRST_HALF_END) ++runs[previous].completed;
            inARow = 1;
        }
        if (code == engineStates::THROW_IN_PREPARE || code == engineStates::GOAL_KICK_PREPARE ||
            code == engineStates::KEEPER_KICK_PREPARE)
            runs[code].longest = std::max(runs[code].longest, inARow);
        previous = code;
    }
    return runs;
}


// The match driven frame by frame as the runner drives it, half a second of
// viewing a frame, an unanswered pause timed out after six seconds of frames,
// until the given restarts have each been completed once or the match has run
// for the time given. Stops that are not a missing part propagate.
void playUntilRestartsComplete(cMatch& m, const std::vector<int>& wanted, float seconds) {
    float generated = -1.0f;
    int still = 0;
    auto done = [&] {
        const std::map<int, RestartRun> runs = restartRuns(m);
        for (int code : wanted)
            if (!runs.contains(code) || runs.at(code).completed == 0) return false;
        return true;
    };
    for (float t = 0.0f; t < seconds && !done(); t += 0.5f) {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        if (m.time != generated) {
            generated = m.time;
            still = 0;
        } else if (++still > 12) {
            if (InteractionPause* pause = m.interactions->GetNextUnresolvedPause()) pause->TimedOut();
            still = 0;
        }
    }
}

}  // namespace

TEST(RestartsInMatch, ThrowInsGoalKicksAndKeeperKicksArePlayedThroughToTheirKick) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    struct Case {
        int seed;
        std::vector<int> restarts;
    };
    const Case cases[] = {
        {1, {engineStates::KEEPER_KICK_PREPARE}},
        {10, {engineStates::THROW_IN_PREPARE}},
        {12, {engineStates::GOAL_KICK_PREPARE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(c.seed);
        cMatch& m = *engine->match;
        // A stop at a part still missing skips the test, unless a restart had
        // been repeating its prepare state up to there, or was never taken:
        // that fails whatever stopped the match.
        bool stuck = false;
        auto play = [&] {
            try {
                playUntilRestartsComplete(m, c.restarts, 900.0f);
            } catch (const std::logic_error&) {
                const std::map<int, RestartRun> runs = restartRuns(m);
                for (const auto& [code, run] : runs)
                    if (run.longest >= kMaxPrepareStates) stuck = true;
                // These seeds come to their restarts well before any part still
                // missing: one reached and never left for open play is stuck.
                for (int code : c.restarts)
                    if (runs.contains(code) && runs.at(code).completed == 0) stuck = true;
                if (!stuck) throw;
            }
        };
        RUN_OR_SKIP_NOT_BUILT(play());
        // The period-end countdown outlives the match and reads its clock; it
        // must not reach into the next engine's match.
        if (RealtimeCountdown* countdown = RealtimeCountdown::Instance()) countdown->StopCountdown(false);
        EXPECT_FALSE(stuck) << "a restart repeated its prepare state until the match stopped";
        const std::map<int, RestartRun> runs = restartRuns(m);
        for (int code : c.restarts) {
            SCOPED_TRACE(code);
            ASSERT_TRUE(runs.contains(code)) << "the match never came to this restart";
            EXPECT_GE(runs.at(code).completed, 1);
            EXPECT_LT(runs.at(code).longest, kMaxPrepareStates);
        }
    }
    Debug::SetSink({});
}
