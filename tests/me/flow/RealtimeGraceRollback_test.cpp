// Rollbacks into the real-time grace at the end of a period. When a period's
// time is up the match waits up to 30 real seconds for a good moment to
// blow the whistle; the countdown moves with the frames of real time. A
// rollback into that wait makes the states again within one frame, and
// real time does not roll back: each state made again must read the grace
// as it first did, so the whistle comes at the same state and the rest of
// the match is written byte for byte as the first time. The matches here
// run on a clock the frames advance, as the server's and the runner's do.
//
// Real time must also pass as it did the first time after the rollback:
// the match server times a pause out by the clients' playback, which a
// rollback does not move. So the pauses nobody answers here time out a
// number of frames after generation first stopped at them, a pause made
// again keeping its count, and a rollback is answered within the frame
// that takes it, generation getting as far in that frame as it did the
// first time. A rollback long before the end of a half (seed 630) then
// leaves the grace as it was, and one whose states made again hold a pause
// that is answered in turn (seed 605) keeps the grace of those not yet
// made again.
#include "me/flow/ManualClock.h"
#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchRollbacks.h"
#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace ME;

namespace {

struct Written {
    float time;
    int engineState;
    cMatch::Bytes bytes;  // the message without its timeline id
    bool operator==(const Written&) const = default;
};

struct Played {
    std::vector<Written> states;
    std::vector<float> generated;  // how far generation had got at the end of each frame
    bool rolledBack = false;
    bool ended = false;
};

bool isWhistle(int code) {
    return code == engineStates::HALF_END_DEPART || code == engineStates::MATCH_END ||
           code == engineStates::MATCH_END_DEPART;
}

// Plays the seed in frames of half a second, rolling back once to the time
// when given, and keeps every written state up to the one after the final
// whistle's. Each frame is three seconds of real time, as when pauses hold
// generation while real time runs on: the 30 s grace then runs out in the
// wait for a good moment.
Played play(int seed, std::optional<float> rollbackTo, const Played* first = nullptr) {
    constexpr float frame = 0.5f;
    constexpr double realSecondsPerFrame = 3.0;
    constexpr float kRollbackAfter = 8.0f;
    ManualClock clock;  // outlives the engine, whose countdown reads it
    auto engine = std::make_unique<cSoccerEngine>(seed, enginetest::squadFixture(seed), nullptr);
    cMatch& m = *engine->match;
    m.SetRealtimeClock(&clock);
    Played out;
    auto drain = [&] {
        while (!m.matchStateList.empty()) {
            const cState& s = *m.matchStateOriginalList.front();
            std::erase_if(out.states, [&](const Written& w) { return w.time >= s.time; });
            cMatch::Bytes bytes = m.matchStateList.front();
            constexpr std::size_t at = cMatch::BYTES_BEFORE_TIMELINE_ID;
            if (bytes.size() >= at + 2) bytes.erase(bytes.begin() + at, bytes.begin() + at + 2);
            out.states.push_back({s.time, s.engineState, std::move(bytes)});
            m.matchStateList.pop_front();
            m.matchStateOriginalList.pop_front();
        }
    };
    enginetest::FirstSeenPauseTimeout timeout;
    std::optional<float> finalWhistle;
    bool catchingUp = false;  // a rollback has just come
    for (float t = 0.0f; t < 3600.0f; t += frame) {
        clock.Advance(realSecondsPerFrame);
        m.update(t, frame);
        enginetest::releaseHalfTime(m);
        drain();
        // The rollback is answered within the frame that takes it: the
        // states it drops are made again (the pauses among them timed out
        // again, as they were) until generation has got as far as it had in
        // this frame the first time; so every later state is made in the
        // frame, and at the real time, it was first.
        if (catchingUp && first && out.generated.size() < first->generated.size()) {
            const float target = first->generated[out.generated.size()];
            for (int again = 0, idle = 0; m.time < target && again < 1000 && idle < 3; ++again) {
                const float before = m.time;
                const bool timedOut = timeout.timeOutDue(m);
                m.update(t, 0.0f);
                enginetest::releaseHalfTime(m);
                drain();
                idle = timedOut || m.time != before ? 0 : idle + 1;
            }
        }
        catchingUp = false;
        // The rollback comes once generation is well past the time, as an
        // answer to a pause does while generation runs ahead.
        if (rollbackTo && !out.rolledBack && m.time > *rollbackTo + kRollbackAfter) {
            m.rollbacks->AddRollback(*rollbackTo, MatchRollback::Reason::INPUT, nullptr);
            out.rolledBack = true;
            catchingUp = true;
        }
        timeout.frame(m);
        out.generated.push_back(m.time);
        if (!finalWhistle)
            for (const Written& w : out.states)
                if (w.engineState == engineStates::MATCH_END || w.engineState == engineStates::MATCH_END_DEPART) {
                    finalWhistle = w.time;
                    break;
                }
        if (finalWhistle && std::any_of(out.states.begin(), out.states.end(),
                                        [&](const Written& w) { return w.time > *finalWhistle; })) {
            out.ended = true;
            break;
        }
    }
    m.SetRealtimeClock(nullptr);
    RealtimeCountdown::StopIfReading(&clock);
    if (finalWhistle) {
        auto after = std::find_if(out.states.begin(), out.states.end(),
                                  [&](const Written& w) { return w.time > *finalWhistle; });
        if (after != out.states.end()) out.states.erase(after + 1, out.states.end());
    }
    return out;
}

// The states of the last seconds before each whistle (every `step`th), and
// every `everyNth` state of the rest when asked.
std::vector<std::size_t> momentsOf(const Played& first, float lastSeconds, std::size_t step, std::size_t everyNth) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < first.states.size(); ++i) {
        if (!isWhistle(first.states[i].engineState) || (i > 0 && isWhistle(first.states[i - 1].engineState))) continue;
        std::vector<std::size_t> before;
        for (std::size_t j = i; j-- > 0 && first.states[j].time >= first.states[i].time - lastSeconds;)
            before.push_back(j);
        for (std::size_t k = 0; k < before.size(); k += step) at.push_back(before[k]);
    }
    if (everyNth)
        for (std::size_t i = 0; i < first.states.size() && !isWhistle(first.states[i].engineState); i += everyNth)
            at.push_back(i);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// Rolls back to each moment; counts those that do not replay.
int sweep(int seed, float lastSeconds, std::size_t step, std::size_t everyNth, int& tried) {
    const Played first = play(seed, std::nullopt);
    EXPECT_TRUE(first.ended) << "seed " << seed;
    int differ = 0;
    for (const std::size_t i : momentsOf(first, lastSeconds, step, everyNth)) {
        const Played again = play(seed, first.states[i].time, &first);
        ++tried;
        if (again.states != first.states) {
            ++differ;
            ADD_FAILURE() << "seed " << seed << " rolled back to state " << i << " at " << first.states[i].time
                          << " s (" << again.states.size() << " states instead of " << first.states.size() << ")";
        }
    }
    return differ;
}

}  // namespace

TEST(RealtimeGraceRollback, ARollbackIntoTheLastSecondsOfAHalfBlowsTheWhistleAtTheSameState) {
    // A bounded form of the sweep below: every third state of the last
    // twelve seconds before each whistle, of a few seeds, and for seed 630,
    // whose full-time whistle waits out the grace, every 40th state before.
    int tried = 0;
    for (const int seed : {600, 605, 610, 617}) sweep(seed, 12.0f, 3, 0, tried);
    sweep(630, 12.0f, 3, 40, tried);
    EXPECT_GT(tried, 20);
}

// The full sweep: every third state of seeds 600 to 639 (ROLLBACK_GRACE_SEEDS=A-B).
TEST(RealtimeGraceRollback, DISABLED_Sweep) {
    int first = 600, last = 639;
    if (const char* range = std::getenv("ROLLBACK_GRACE_SEEDS")) std::sscanf(range, "%d-%d", &first, &last);
    int tried = 0, differ = 0;
    for (int seed = first; seed <= last; ++seed) differ += sweep(seed, 12.0f, 1, 3, tried);
    std::printf("rollback grace sweep: %d of %d rollbacks replay\n", tried - differ, tried);
}
