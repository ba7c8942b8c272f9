// Rollbacks of whole matches: a server match is played frame by frame as the
// offline runner plays it, then played again from the same seed with a
// rollback to one of several moments (the first state, open play, a set
// piece, just after a goal); what it writes from there to the end must equal
// the first run, state for state and byte for byte (the timeline id aside).
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/cTimescale.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "platform/Debug.h"
#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace ME;

namespace {

// One written state: its own fields and its message bytes without the
// timeline id.
struct Written {
    std::tuple<float, float, float, int, int, int, int, int, int, int, int, int> fields;
    cMatch::Bytes bytes;

    float time() const { return std::get<0>(fields); }
    int engineState() const { return std::get<3>(fields); }
    bool operator==(const Written&) const = default;
};

Written writtenOf(const cState& s, const cMatch::Bytes& message) {
    Written w{{s.time, s.nextStateTime, s.clockTime, s.engineState, s.nextEngineState, s.seed,
               static_cast<int>(s.teamInPlay), static_cast<int>(s.nextTeamInPlay), s.playerOnBall,
               s.nextPlayerOnBall, static_cast<int>(s.action), s.currentPeriod},
              message};
    constexpr std::size_t at = cMatch::BYTES_BEFORE_TIMELINE_ID;
    if (w.bytes.size() >= at + 2) w.bytes.erase(w.bytes.begin() + at, w.bytes.begin() + at + 2);
    return w;
}

struct Played {
    std::vector<Written> states;  // the final timeline, in order
    std::string stop;             // empty when the match ended
    bool rolledBack = false;
};

// Plays the seed to its end in frames of the given length, rolling back once
// to the time when given: as soon as the match has generated past it. A state
// written again replaces the states from its time on.
// The matches the sweep below plays may be cup ties, which a draw takes to
// extra time and a shoot-out; the others are always the plain fixture.
bool sweepCupTies = false;

Played play(int seed, std::optional<float> rollbackTo, float frame = 0.5f) {
    SeFixtureInfo fixture = enginetest::squadFixture(seed);
    fixture.fixtureInfo->extraTime = sweepCupTies;
    fixture.fixtureInfo->penalties = sweepCupTies;
    auto engine = std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
    cMatch& m = *engine->match;
    Played out;
    auto drain = [&] {
        while (!m.matchStateList.empty()) {
            const cState& s = *m.matchStateOriginalList.front();
            std::erase_if(out.states, [&](const Written& w) { return w.time() >= s.time; });
            out.states.push_back(writtenOf(s, m.matchStateList.front()));
            m.matchStateList.pop_front();
            m.matchStateOriginalList.pop_front();
        }
    };
    bool ended = false;
    std::optional<std::pair<float, float>> whistle;  // the frame it is first written in, and its time
    try {
        enginetest::PauseTimeout timeout;
        for (float t = 0.0f; t < 4.0f * 3600.0f && !ended; t += frame) {
            m.update(t, frame);
            enginetest::releaseHalfTime(m);
            drain();
            if (rollbackTo && !out.rolledBack && m.time > *rollbackTo) {
                m.rollbacks->AddRollback(*rollbackTo, MatchRollback::Reason::INPUT, nullptr);
                out.rolledBack = true;
            }
            timeout.frame(m);
            // A few frames after the final whistle, and once the state after
            // the whistle's is written too. How far generation has got by a
            // given frame depends on how long the pauses held it, which a
            // rollback repeats for the stretch it simulates again; so the
            // states kept end with the one after the whistle's, whatever the
            // frames.
            if (!whistle) {
                auto w = std::find_if(out.states.begin(), out.states.end(), [](const Written& w) {
                    return w.engineState() == engineStates::MATCH_END ||
                           w.engineState() == engineStates::MATCH_END_DEPART;
                });
                if (w != out.states.end()) whistle = std::make_pair(t, w->time());
            }
            ended = whistle && t >= whistle->first + 5.0f &&
                    std::any_of(out.states.begin(), out.states.end(),
                                [&](const Written& w) { return w.time() > whistle->second; });
        }
        if (!ended) {
            out.stop = "the match did not reach its end";
        } else {
            // The states up to the one after the whistle's.
            auto after = std::find_if(out.states.begin(), out.states.end(),
                                      [&](const Written& w) { return w.time() > whistle->second; });
            out.states.erase(after + 1, out.states.end());
        }
    } catch (const std::logic_error& e) {
        drain();
        out.stop = e.what();
    }
    return out;
}

bool isSetPiece(int code) {
    switch (code) {
        case engineStates::THROW_IN_PREPARE:
        case engineStates::GOAL_KICK_PREPARE:
        case engineStates::CORNER_PREPARE:
        case engineStates::FREE_KICK_PREPARE:
        case engineStates::PENALTY_PREPARE:
            return true;
        default:
            return false;
    }
}

// The moments to roll back to, drawn from the first run: the first written
// state, a player in control halfway through, the first set piece and the
// state after the first goal; those the match has.
std::vector<std::pair<std::string, float>> momentsOf(const std::vector<Written>& states) {
    std::vector<std::pair<std::string, float>> at;
    if (states.empty()) return at;
    at.emplace_back("the first state", states.front().time());
    for (std::size_t i = states.size() / 2; i < states.size(); ++i)
        if (states[i].engineState() == engineStates::PLAYER_IN_CONTROL) {
            at.emplace_back("open play", states[i].time());
            break;
        }
    for (const Written& w : states)
        if (isSetPiece(w.engineState())) {
            at.emplace_back("a set piece", w.time());
            break;
        }
    for (std::size_t i = 0; i + 1 < states.size(); ++i)
        if (states[i].engineState() == engineStates::GOAL) {
            at.emplace_back("after a goal", states[i + 1].time());
            break;
        }
    return at;
}

// Every nth written state of the first run, whatever its engine state, up to
// the final whistle (after it nothing is generated that a rollback could go
// back to).
std::vector<std::pair<std::string, float>> everyNthState(const std::vector<Written>& states, std::size_t n) {
    std::vector<std::pair<std::string, float>> at;
    for (std::size_t i = 0; i < states.size(); i += n) {
        const int code = states[i].engineState();
        if (code == engineStates::MATCH_END || code == engineStates::MATCH_END_DEPART) break;
        at.emplace_back("state " + std::to_string(i) + " (engine state " + std::to_string(states[i].engineState()) + ")",
                        states[i].time());
    }
    return at;
}

// Plays the seed again with a rollback to the time; what it writes from there
// to the end must equal the first run.
void expectReplays(int seed, const Played& first, const std::string& what, float time) {
    SCOPED_TRACE("rolled back to " + what + " at " + std::to_string(time) + " s");
    const Played again = play(seed, time);
    EXPECT_TRUE(again.rolledBack);
    EXPECT_EQ(again.stop, first.stop);
    ASSERT_EQ(again.states.size(), first.states.size());
    for (std::size_t i = 0; i < first.states.size(); ++i)
        ASSERT_TRUE(again.states[i] == first.states[i])
            << "state " << i << " at " << first.states[i].time() << " s differs";
}

// Plays the seed, then again with a rollback to each of its moments (or, given
// n, to every nth state); what each writes from there to the end must equal
// the first run.
void expectEveryRollbackReplays(int seed, std::size_t everyNth = 0) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Played first = play(seed, std::nullopt);
    ASSERT_TRUE(first.stop.empty()) << first.stop;
    const auto moments = everyNth ? everyNthState(first.states, everyNth) : momentsOf(first.states);
    // A whole match has open play and set pieces to roll back to.
    EXPECT_GE(moments.size(), 3u);
    for (const auto& [what, time] : moments) expectReplays(seed, first, what, time);
}

}  // namespace

TEST(MatchRollbackReplay, ARollbackAnywhereReplaysTheRestOfTheMatchByteForByte) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    // Eight matches with a set piece to roll back to besides the first state
    // and open play (a goal, when a match has one, is a fourth moment): the
    // first such seeds from 2 on, so that a rule change that takes the set
    // pieces out of one match moves the test on to the next.
    constexpr int kWanted = 8, kLastSeed = 24;
    int tested = 0, seed = 2;
    for (; seed <= kLastSeed && tested < kWanted; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played first = play(seed, std::nullopt);
        ASSERT_TRUE(first.stop.empty()) << first.stop;
        const auto moments = momentsOf(first.states);
        if (moments.size() < 3) continue;
        for (const auto& [what, time] : moments) expectReplays(seed, first, what, time);
        ++tested;
    }
    EXPECT_EQ(tested, kWanted) << "only " << tested << " of seeds 2 to " << seed - 1 << " have a set piece";
    Debug::SetSink({});
}

// A rollback to every twenty-fifth state, whatever the engine state, must
// replay the rest of the match (seed 1's late ones go back into the second
// half after its whistle was generated).
TEST(MatchRollbackReplay, ARollbackToAStateOfAnyKindReplaysTheRestOfTheMatch) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (int seed : {1, 18}) expectEveryRollbackReplays(seed, 25);
    Debug::SetSink({});
}

// Rollbacks to states that once were written otherwise when simulated again:
// both sides kept the goal-mouth shape of a corner of the abandoned future
// (seed 5's state 180, a keeper's save, and seed 86's state 315, open play);
// a dribbler's feint asked for before the state and asked for again by the
// abandoned future went with the future's request (seed 7's state 34). A
// later mend of how keepers walk round their goal changed the first runs, so
// the states need no longer be those moments; the tests of what the rollback
// puts back (RollbackRestores) keep the faults, and these stay as further
// states of those seeds to roll back to.
TEST(MatchRollbackReplay, ARollbackToAStateOnceWrittenOtherwiseReplaysTheRestOfTheMatch) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (auto [seed, state] : {std::pair{5, 180u}, {86, 315u}, {7, 34u}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played first = play(seed, std::nullopt);
        ASSERT_TRUE(first.stop.empty()) << first.stop;
        ASSERT_LT(state, first.states.size());
        expectReplays(seed, first, "state " + std::to_string(state), first.states[state].time());
    }
    Debug::SetSink({});
}

// Not run by default: the seed in ROLLBACK_SWEEP_SEED, played and rolled back
// to each of its moments; one line a moment says whether it replays and, if
// not, the first state written otherwise. Seeds run side by side, e.g.
// seq 1 80 | xargs -P 8 -I{} env ROLLBACK_SWEEP_SEED={} build/tests/me_flow_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*RollbackSweep*'
// With ROLLBACK_SWEEP_EVERY=N the moments are every Nth written state
// instead, whatever the engine state (N = 1 rolls back to every state).
TEST(MatchRollbackReplay, DISABLED_RollbackSweep) {
    const char* env = std::getenv("ROLLBACK_SWEEP_SEED");
    if (!env) GTEST_SKIP() << "ROLLBACK_SWEEP_SEED names no seed";
    const int seed = std::atoi(env);
    Debug::SetSink([](Debug::Level, std::string_view) {});
    // ROLLBACK_SWEEP_MINUTES sets the real minutes of the whole match (3 by
    // default), ROLLBACK_SWEEP_CUP=1 makes it a cup tie.
    const float minutesBefore = cTimescale::MATCH_DURATION;
    if (const char* minutes = std::getenv("ROLLBACK_SWEEP_MINUTES")) cTimescale::SetMatchDuration(std::atof(minutes));
    if (const char* cup = std::getenv("ROLLBACK_SWEEP_CUP")) sweepCupTies = std::atoi(cup) != 0;
    const Played first = play(seed, std::nullopt);
    if (!first.stop.empty()) std::printf("seed %d: the first run stopped: %s\n", seed, first.stop.c_str());
    const char* every = std::getenv("ROLLBACK_SWEEP_EVERY");
    const auto moments = every ? everyNthState(first.states, static_cast<std::size_t>(std::max(1, std::atoi(every))))
                               : momentsOf(first.states);
    for (const auto& [what, time] : moments) {
        const Played again = play(seed, time);
        const std::size_t n = std::min(first.states.size(), again.states.size());
        std::size_t at = n;
        for (std::size_t i = 0; i < n && at == n; ++i)
            if (!(again.states[i] == first.states[i])) at = i;
        const bool same = at == n && first.states.size() == again.states.size() && again.stop == first.stop;
        std::printf("seed %d, %s at %.4f s: %s", seed, what.c_str(), time, same ? "replays" : "differs");
        if (at < n) {
            const Written& was = first.states[at];
            const Written& is = again.states[at];
            std::printf(" from state %zu at %.3f s (engine state %d)", at, was.time(), was.engineState());
            if (was.fields != is.fields) {
                std::printf(", in its own fields");
            } else {
                const auto parted = std::mismatch(was.bytes.begin(), was.bytes.end(), is.bytes.begin(), is.bytes.end());
                std::printf(", %zu bytes against %zu from byte %td", is.bytes.size(), was.bytes.size(),
                            parted.first - was.bytes.begin());
            }
        }
        else if (!same && first.states.size() != again.states.size())
        {
            const Written& extra = again.states.size() > n ? again.states[n] : first.states[n];
            std::printf(" in its length (%zu states against %zu; state %zu at %.3f s, engine state %d)",
                        again.states.size(), first.states.size(), n, extra.time(), extra.engineState());
        }
        if (again.stop != first.stop) std::printf(" and stops with \"%s\"", again.stop.c_str());
        if (!again.rolledBack) std::printf(" (no rollback was made)");
        std::printf("\n");
        std::fflush(stdout);
    }
    cTimescale::MATCH_DURATION = minutesBefore;
    sweepCupTies = false;
    Debug::SetSink({});
}

namespace {

// The states up to the final whistle's.
std::vector<Written> toTheWhistle(const std::vector<Written>& states) {
    std::vector<Written> out;
    for (const Written& w : states) {
        out.push_back(w);
        if (w.engineState() == engineStates::MATCH_END || w.engineState() == engineStates::MATCH_END_DEPART) break;
    }
    return out;
}

}  // namespace

// The server generates ahead of the frames it is driven in; where the frames
// fall must not change what it generates or writes, or a rollback, which
// generates a stretch in one frame, could never come back to the same match.
TEST(MatchRollbackReplay, TheFramesTheServerIsDrivenInChangeNothingItWrites) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (int seed : {3, 8, 21}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played base = play(seed, std::nullopt);
        ASSERT_TRUE(base.stop.empty()) << base.stop;
        const std::vector<Written> expected = toTheWhistle(base.states);
        for (float frame : {0.25f, 1.0f}) {
            SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
            const Played other = play(seed, std::nullopt, frame);
            ASSERT_TRUE(other.stop.empty()) << other.stop;
            const std::vector<Written> got = toTheWhistle(other.states);
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_TRUE(got[i] == expected[i]) << "state " << i << " at " << expected[i].time() << " s differs";
        }
    }
    Debug::SetSink({});
}

// A rollback to the first written state simulates the whole match again, and
// it comes out the same, byte for byte.
TEST(MatchRollbackReplay, ARollbackToTheFirstStateReplaysTheWholeMatch) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (int seed : {3, 8, 21}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played first = play(seed, std::nullopt);
        ASSERT_TRUE(first.stop.empty()) << first.stop;
        ASSERT_FALSE(first.states.empty());
        const Played again = play(seed, first.states.front().time());
        EXPECT_TRUE(again.rolledBack);
        ASSERT_EQ(again.states.size(), first.states.size());
        for (std::size_t i = 0; i < first.states.size(); ++i)
            ASSERT_TRUE(again.states[i] == first.states[i])
                << "state " << i << " at " << first.states[i].time() << " s differs";
    }
    Debug::SetSink({});
}
