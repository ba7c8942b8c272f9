#pragma once
// Engine states and a running match for the match statistics tests. A
// StatsMatchFixture is a server-role engine root of the built-in fixture,
// attached as the match the statistics present, with a fresh event manager;
// StateBuilder makes an engine state with the sides' players standing (each
// with a run of one section where he stands) or running through the given
// section starts, and its information entries.
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cPersonState.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeamState.h"
#include "support/TestEngines.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace statstest {

using ME::TeamID;

class StatsMatchFixture {
public:
    std::unique_ptr<ME::cSoccerEngine> engine = enginetest::makeServer(5);
    stats::ScopedStatsMatch attached{engine->match.get()};

    StatsMatchFixture() { stats::MatchEventManager::OnMatchStart(); }
    ~StatsMatchFixture() { stats::MatchEventManager::ForceCleanup(); }
    ME::cMatch& match() { return *engine->match; }
};

class StateBuilder {
public:
    ME::Ref<ME::cState> state = ME::makeRef<ME::cState>();

    StateBuilder() {
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) state->teams[side] = ME::makeRef<ME::cTeamState>();
        state->engineStateInfo = ME::makeRef<ME::cStateInfo>();
    }
    // A player of the side standing at (x, y).
    StateBuilder& player(TeamID side, int number, float x, float y) {
        auto p = ME::makeRef<ME::cPlayerState>();
        p->playerNum = number;
        auto at = ME::makeRef<ME::v3d>(x, y, 0.0f);
        auto still = ME::makeRef<ME::v3d>(0.0f, 0.0f, 0.0f);
        p->personState.run = ME::makeRef<ME::cRun>(at.get(), still.get(), 1.0f);
        state->teams[side]->players.push_back(p);
        return *this;
    }
    // A player of the side whose run starts its sections at these points, one second apart.
    StateBuilder& runner(TeamID side, int number, std::initializer_list<ME::v3d> sectionStarts) {
        player(side, number, sectionStarts.begin()->vx, sectionStarts.begin()->vy);
        ME::cRun* run = state->teams[side]->players.back()->personState.run.get();
        float t = 0.0f;
        for (auto it = sectionStarts.begin() + 1; it != sectionStarts.end(); ++it)
            ME::cRun::addSection(run, t += 1.0f, ME::makeRef<ME::v3d>(it->vx, it->vy, it->vz).get(),
                                 ME::makeRef<ME::v3d>().get());
        return *this;
    }
    StateBuilder& onBall(TeamID side, int number, int previous) {
        state->teamInPlay = side;
        state->prevTeamInPlay = side;
        state->playerOnBall = number;
        state->prevPlayerOnBall = previous;
        return *this;
    }
    template <class V>
    StateBuilder& info(const std::string& key, V value) {
        state->engineStateInfo->set(key, value);
        return *this;
    }
    StateBuilder& infoAt(const std::string& key, float x, float y) {
        state->engineStateInfo->set(key, ME::makeRef<ME::v3d>(x, y, 0.0f));
        return *this;
    }
    ME::cState& operator*() { return *state; }
};

}  // namespace statstest
