#pragma once
// A seeded match driven state by state as the match chains its states, for
// tests of the stops that interrupt play (instruction sequences, cards,
// injuries). Each step advances the match to its next state as the match
// does; a test may then reshape the state before it runs (open an
// instruction sequence, put a card scene in place of a restart). The state
// runs either with the sides' handlers alone, or through the match's own
// state run, which also builds the shapes and the rotations.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlayer.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "support/TestEngines.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace enginetest {

class StateDriver {
public:
    // What a state was, as saved.
    struct Record {
        int state;
        float time, next;
        ME::TeamID team;
        int onBall;
        int seed;
        std::vector<float> ends;  // every on-pitch player's position at the state's end

        bool operator==(const Record&) const = default;
    };

    explicit StateDriver(int seed) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = makeServer(seed);
        m = engine->match.get();
        // The built-in fixture gives the away goalkeeper no position; as in
        // every real line-up he is a keeper, so that line-up changes pass.
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY}) {
            auto& keeper = m->squad(side)->teamInfo->players.at(1);
            if (keeper && keeper->pos == 0) keeper->pos = 1;
        }
    }
    ~StateDriver() {
        Debug::SetSink({});
        ME::cMatch::simTime = 0.0f;
    }
    StateDriver(const StateDriver&) = delete;
    StateDriver& operator=(const StateDriver&) = delete;

    // One state: the match moves to it, `reshape` (if any) may change it,
    // then it runs and is saved. With wholeState the match's own state run
    // runs it; otherwise the two sides' handlers alone.
    Record step(const std::function<void(ME::cMatch&)>& reshape = {}, bool wholeState = false) {
        if (m->currentState != m->stateHistory.back()) m->loadState(m->stateHistory.back());
        ME::cMatch::simTime = m->time;
        m->prepareNextState();
        ME::cMatch::simTime = m->time;
        if (reshape) reshape(*m);
        if (wholeState) {
            m->runState();
        } else {
            m->team(ME::TeamID::HOME)->runState();
            m->team(ME::TeamID::AWAY)->runState();
            m->nextStateTime = std::max(m->nextStateTime, m->time + 0.01f);
        }
        ME::Ref<ME::cState> s = m->saveState();
        m->runToNewRun(m->time, m->nextStateTime);
        return recordOf(*s);
    }

    // Steps until a state of that code has run (at most `limit` states).
    std::vector<Record> stepUntil(int state, int limit = 40) {
        std::vector<Record> out;
        do {
            out.push_back(step());
        } while (out.back().state != state && static_cast<int>(out.size()) < limit);
        return out;
    }

    Record recordOf(const ME::cState& s) const {
        Record r{s.engineState, s.time, s.nextStateTime, s.nextTeamInPlay, s.nextPlayerOnBall, s.seed, {}};
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY})
            for (const auto& [number, p] : m->team(side)->players) {
                ME::Ref<ME::v3d> at = p->newRun->position(s.nextStateTime);
                r.ends.push_back(at->vx);
                r.ends.push_back(at->vy);
            }
        return r;
    }

    static std::vector<int> codes(const std::vector<Record>& records) {
        std::vector<int> out;
        for (const Record& r : records) out.push_back(r.state);
        return out;
    }

    std::unique_ptr<ME::cSoccerEngine> engine;
    ME::cMatch* m = nullptr;
};

}  // namespace enginetest
