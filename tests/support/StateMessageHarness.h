#pragma once
// Engines for the state message tests.
//
// The server is a server-role engine root. The engine's own state handlers
// are not part of it yet, so playOneState stands in for one: it prepares the
// next state as the driver does, fills the next-state fields, moves every
// person and kicks the ball, and saves the state.
//
// The client is a client-role engine root whose match records the
// animations handed to its players (the players' own animation timeline is
// not part of the engine yet) and whose statistics recorder is a spy.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/TestEngines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace state_message {

using ME::Ref;
using ME::TeamID;
using Bytes = std::vector<std::uint8_t>;

using enginetest::makeServer;

// Every person of the match that a message carries, in message order:
// the players by team position (home, then away), then the officials.
inline std::vector<ME::cPerson*> messagePersons(ME::cMatch& m) {
    std::vector<ME::cPerson*> out;
    for (int pos = 1; pos <= 11; ++pos)
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            if (ME::cPlayer* p = m.team(side)->teamPos.get(pos)) out.push_back(p);
    out.push_back(m.referee.get());
    out.push_back(m.linesmen[0].get());
    out.push_back(m.linesmen[1].get());
    return out;
}

// Stands in for the generation of one state: prepares the next state, fills
// its next-state fields, moves every person and turns some players, kicks the ball
// and saves the state. Deterministic in step.
inline Ref<ME::cState> playOneState(ME::cMatch& m, int step) {
    using namespace ME;
    if (m.currentState != m.stateHistory.back()) m.loadState(m.stateHistory.back());
    cMatch::simTime = m.time;
    m.prepareNextState();
    cMatch::simTime = m.time;

    m.nextEngineState = step % 2 ? engineStates::PLAYER_IN_CONTROL : 3;
    m.nextStateTime = m.time + 1.5f + 0.25f * static_cast<float>(step % 3);
    m.nextTeamInPlay = step % 2 ? TeamID::AWAY : TeamID::HOME;
    m.nextPlayerOnBall = 2 + step % 9;
    m.action = static_cast<actions>(step % 2 ? 1 : 11);
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("pass"));
    info->set("pPos", makeRef<v3d>(3.0f * static_cast<float>(step), -2.0f, 0.5f));
    info->setTeam("team", m.nextTeamInPlay);
    m.nextEngineStateInfo = info;

    // Each person walks for half the state and then stands, so that every
    // run ends at rest, as the engine's runs do.
    const float half = (m.nextStateTime - m.time) / 2.0f;
    const float sign = step % 2 ? 1.0f : -1.0f;
    int k = 0;
    for (cPerson* person : messagePersons(m)) {
        ++k;
        cNewRun& run = *person->newRun;
        run.chopEnd(cMatch::simTime);
        if (run.stop < cMatch::simTime) run.stop = cMatch::simTime;
        Ref<v3d> here = run.position(0.0f);
        Ref<v3d> vel = makeRef<v3d>(sign * 0.5f * static_cast<float>(k % 4 + 1) * (k % 2 ? 1.0f : -1.0f),
                                    sign * 0.4f * (static_cast<float>(k % 3) - 1.5f), 0.0f);
        Ref<v3d> there = makeRef<v3d>(here->vx + vel->vx * half, here->vy + vel->vy * half, 0.0f);
        run.addSection(half, here, vel, nullptr);
        run.addSection(half, there, makeRef<v3d>(), nullptr);
        // A state turns players only: officials turn on their own events, and
        // a linesman's turn is not saved with the state, so turning one here
        // would make what a message carries depend on when it is written.
        if (k % 3 == 0 && person->personType == personTypes::PLAYER) {
            const float a = 0.1f * static_cast<float>(k + step);
            person->rot = cRot::moveTo(a, -a, 0.0f, 0.0f, 0, cRot::maxSpeed, cRot::maxAcc);
        }
    }
    m.ball->kickP3d(makeRef<v3d>(static_cast<float>(step), 4.0f, 0.11f),
                    makeRef<v3d>(9.0f, -2.0f + static_cast<float>(step), 3.0f), false, false);
    return m.saveState();
}

// A statistics recorder that remembers what it was handed.
class StatsSpy : public ME::cMatch::StatChangeRecorder {
public:
    std::vector<Ref<ME::cState>> seen;
    void ProcessStatChanges(ME::cState* state) override { seen.emplace_back(state); }
};

// A client match that records the animations handed to its players.
class RecordingMatch : public ME::cMatch {
public:
    std::vector<std::pair<ME::cPlayer*, Ref<ME::cPlayerAnimation>>> handed;

protected:
    void addPlayerAnimation(ME::cPlayer* player, ME::cPlayerAnimation* animation) override {
        handed.emplace_back(player, Ref<ME::cPlayerAnimation>(animation));
    }
};

// A client-role engine root built from the same fixture as makeServer(seed).
class Client {
    // Declared first: it outlives the engine.
    ME::SeFixtureInfo fixture_;

public:
    StatsSpy stats;
    std::unique_ptr<ME::cSoccerEngine> engine;

    explicit Client(int seed) : fixture_(enginetest::squadFixture(seed)) {
        engine = std::make_unique<ME::cSoccerEngine>(seed, nullptr);
        // The bare root's match goes before the recording one is built, so
        // the persons join the recording match.
        engine->match = std::make_unique<RecordingMatch>();
        engine->match->setClientMode();  // an online match: the match is a client
        engine->match->init(engine->matchSetup.get(), fixture_, engine.get());
        m().statRecorder = &stats;
    }

    RecordingMatch& m() { return static_cast<RecordingMatch&>(*engine->match); }
};

// What a client keeps of its engine objects, to tell whether a refused
// message changed anything.
struct Fingerprint {
    float time = 0.0f, nextStateTime = 0.0f;
    int engineState = 0, stateCount = 0, period = 0;
    const void* ballPieces = nullptr;
    std::size_t ballPieceCount = 0;
    std::vector<std::size_t> runSections, rotSections;
    std::vector<float> runStops;
    std::vector<int> teamPositions;

    static Fingerprint of(ME::cMatch& m) {
        Fingerprint f;
        f.time = m.time;
        f.nextStateTime = m.nextStateTime;
        f.engineState = m.engineState;
        f.stateCount = m.stateCount;
        f.period = m.currentPeriod;
        f.ballPieces = m.ball->sections.get();
        f.ballPieceCount = m.ball->sections->size();
        for (ME::cPerson* p : m.persons) {
            f.runSections.push_back(p->newRun->sections.size());
            f.runStops.push_back(p->newRun->stop);
            f.rotSections.push_back(p->rot->sections.size());
        }
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& entry : m.team(side)->teamPos)
                f.teamPositions.push_back(entry.first * 100 + entry.second->playerNum);
        return f;
    }
    // Bit for bit: a NaN a message brought in is the same NaN afterwards.
    bool operator==(const Fingerprint& o) const {
        const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
        const auto sameFloats = [&](const std::vector<float>& a, const std::vector<float>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [&](float x, float y) { return bits(x) == bits(y); });
        };
        return bits(time) == bits(o.time) && bits(nextStateTime) == bits(o.nextStateTime) &&
               engineState == o.engineState && stateCount == o.stateCount && period == o.period &&
               ballPieces == o.ballPieces && ballPieceCount == o.ballPieceCount && runSections == o.runSections &&
               rotSections == o.rotSections && sameFloats(runStops, o.runStops) && teamPositions == o.teamPositions;
    }
};

}  // namespace state_message
