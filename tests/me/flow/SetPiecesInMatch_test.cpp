// Whole matches driven as the offline runner drives them play through a
// corner, a free kick with a wall and a penalty: the seeds are searched for
// one that produces each, and the restart must reach its kick and the match
// go on from its result. Where a match stops first at a part of the engine
// that is not built yet, the test is skipped with that message.
#include "me/flow/cMatch.h"

#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Debug.h"

#include "support/HalfTimeRelease.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

struct SeenState {
    int state;
    Ref<cStateInfo> info;
};

struct Outcome {
    std::vector<SeenState> states;
    std::string stop;  // empty: the match ran its course or the wanted restart was played
};

using Wanted = std::function<bool(const std::vector<SeenState>&)>;

// Plays the match of the seed until `wanted` holds of its states (checked
// every half second of viewing), or it stops, or ten simulated minutes pass.
Outcome play(int seed, const Wanted& wanted) {
    SeFixtureInfo fixture;
    fixture.fixtureInfo->seed = seed;
    auto engine = std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
    cMatch& m = *engine->match;
    Outcome out;
    auto collect = [&] {
        out.states.clear();
        for (const Ref<cState>& s : m.stateHistory) out.states.push_back({s->engineState, s->engineStateInfo});
    };
    try {
        float generated = -1.0f;
        int still = 0;
        for (float t = 0.0f; t < 600.0f; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            if (m.time != generated) {
                generated = m.time;
                still = 0;
            } else if (++still > 12) {
                if (InteractionPause* pause = m.interactions->GetNextUnresolvedPause()) pause->TimedOut();
                still = 0;
            }
            collect();
            if (wanted(out.states)) break;
        }
    } catch (const std::logic_error& e) {
        out.stop = e.what();
    }
    collect();
    // The end-of-period countdown is kept per thread and reads the clock of
    // the match that started it: it must not outlive this match.
    if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
    return out;
}

// The restart's kick state was reached and at least one state followed it.
Wanted kickPlayed(int kickState, const std::function<bool(const SeenState&)>& prepareOk) {
    return [=](const std::vector<SeenState>& states) {
        bool prepared = false;
        for (std::size_t i = 0; i + 1 < states.size(); ++i) {
            if (prepareOk(states[i])) prepared = true;
            if (prepared && states[i].state == kickState) return true;
        }
        return false;
    };
}

bool isState(const SeenState& s, int code) { return s.state == code; }

bool wallInPrepare(const SeenState& s) {
    if (s.state != engineStates::FREE_KICK_PREPARE || !s.info) return false;
    const InfoValue* v = s.info->find("wallPlayers");
    const auto* wall = v ? std::get_if<InfoIntList>(v) : nullptr;
    return wall && !wall->items.empty();
}

// Searches the seeds for a match that plays the restart; skips when every
// match tried stopped at an unbuilt part first.
void expectSomeSeedPlays(const char* what, const Wanted& wanted) {
    std::string lastStop;
    for (int seed = 1; seed <= 40; ++seed) {
        const Outcome o = play(seed, wanted);
        if (wanted(o.states)) {
            SUCCEED() << what << " played with seed " << seed;
            return;
        }
        if (!o.stop.empty()) {
            // Only a stop at an unbuilt part may end a match early.
            ASSERT_NE(o.stop.find("not built"), std::string::npos) << "seed " << seed << ": " << o.stop;
            lastStop = o.stop;
        }
    }
    if (!lastStop.empty()) GTEST_SKIP() << what << ": matches stop first at " << lastStop;
    ADD_FAILURE() << "no seed from 1 to 40 played " << what;
}

class SetPiecesInMatch : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetSink([](Debug::Level, std::string_view) {}); }
    void TearDown() override { Debug::SetSink({}); }
};

}  // namespace

TEST_F(SetPiecesInMatch, ACornerIsPlayedToItsCross) {
    expectSomeSeedPlays("a corner", kickPlayed(engineStates::CORNER, [](const SeenState& s) {
                            return isState(s, engineStates::CORNER_PREPARE);
                        }));
}

TEST_F(SetPiecesInMatch, AFreeKickWithAWallIsPlayedToItsKick) {
    expectSomeSeedPlays("a free kick with a wall", kickPlayed(engineStates::FREE_KICK, wallInPrepare));
}

TEST_F(SetPiecesInMatch, APenaltyIsPlayedToItsShot) {
    // The penalty's shot is struck in its last prepare state; what follows
    // is the shot's own result.
    expectSomeSeedPlays("a penalty", [](const std::vector<SeenState>& states) {
        for (std::size_t i = 0; i + 1 < states.size(); ++i)
            if (states[i].state == engineStates::PENALTY_PREPARE &&
                states[i + 1].state != engineStates::PENALTY_PREPARE)
                return true;
        return false;
    });
}
