#pragma once
// A match built in the server role from the built-in fixture, with helpers
// to stage a situation by hand: players placed (standing or moving) and
// everybody else parked far away, ball flights made on the spot, and the
// generator's steps counted. The staged motion starts a second before the
// state, so that the rollback helper can cut back exactly what an operation
// adds at the state's time, the way the match's rollback does.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace scene {

using namespace ME;

// The time of the staged state, and how long before it the staged motion starts.
constexpr float kStateTime = 40.0f;
constexpr float kLead = 1.0f;

class PitchScene {
public:
    explicit PitchScene(int seed = 11) {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        fixture.fixtureInfo->seed = seed;
        engine = std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
        m = engine->match.get();
        home = m->team(TeamID::HOME);
        away = m->team(TeamID::AWAY);
        home->setGoalDirection(1);
        away->setGoalDirection(-1);
        m->time = m->clockTime = kStateTime;
        cMatch::simTime = kStateTime;
        m->teamInPlay = TeamID::HOME;
        m->prevTeamInPlay = TeamID::HOME;
        parkEveryone();
        stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
    }
    ~PitchScene() {
        Debug::SetSink({});
        cMatch::simTime = 0.0f;
    }
    PitchScene(const PitchScene&) = delete;
    PitchScene& operator=(const PitchScene&) = delete;

    cPlayer* player(TeamID side, int teamPosition) const {
        cPlayer* p = m->team(side)->teamPos.get(teamPosition);
        if (!p) throw std::logic_error("PitchScene: no player in that team position");
        return p;
    }

    // The player at (x, y), moving at (vx, vy) since before the state.
    void place(cPlayer* p, float x, float y, float vx = 0.0f, float vy = 0.0f) {
        const float t0 = kStateTime - kLead;
        Ref<v3d> pos = makeRef<v3d>(x - vx * kLead, y - vy * kLead, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, t0);
        p->newRun->sections.clear();
        p->newRun->sections.push_back(makeRef<cRunSection>(t0, pos, makeRef<v3d>(vx, vy, 0.0f), makeRef<v3d>()));
        p->newRun->stop = kStateTime;
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(vx, vy, 0.0f), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->startVelocity = makeRef<v3d>(vx, vy, 0.0f);
        p->moved = false;
        p->runFromFormation = false;
        p->oldRun = nullptr;
        p->indyList.chopEnd(0.0f);
        p->animationList.clear();
        const float facing = (vx != 0.0f || vy != 0.0f) ? std::atan2(vx, -vy) : (p->team->goalDirection > 0 ? 1.5707964f
                                                                                                        : -1.5707964f);
        p->rot = makeRef<cRot>(facing, 0.0f, 0.0f, 0.0f);
    }

    // Everybody far off on the halfway line, where no ball of these tests
    // can be reached and nobody stands in either half.
    void parkEveryone() {
        int i = 0;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [pos, p] : m->team(side)->teamPos) place(p, 0.0f, 600.0f + 20.0f * static_cast<float>(i++));
    }

    // The ball resting at pos since before the state.
    void stageBall(v3d* pos) {
        cMatch::simTime = kStateTime - kLead;
        m->ball->move(pos);
        cMatch::simTime = kStateTime;
    }

    // A loose flight from pos with vel, starting now.
    static Ref<p3d> flight(float x, float y, float z, float vx, float vy, float vz) {
        Ref<p3d> f = makeRef<p3d>(makeRef<v3d>(x, y, z), makeRef<v3d>(vx, vy, vz));
        f->preCalcSections(true, true);
        return f;
    }

    // The generator's steps between two seeds (the generator is a plain
    // multiplicative sequence, so stepping a copy finds the distance).
    int stepsSince(int seedBefore, int limit = 10000) const {
        cRand probe(seedBefore);
        const int now = engine->rand->getSeed();
        for (int n = 0; n <= limit; ++n) {
            if (probe.getSeed() == now) return n;
            probe.Next();
        }
        return -1;
    }
    int seed() const { return engine->rand->getSeed(); }
    // The next draw, without taking it.
    float peekFloat() const {
        cRand probe(engine->rand->getSeed());
        return probe.Float();
    }

    // The instructions the side plays with now.
    static cInstructions& tactics(cTeam* t) {
        if (t->currentStateTactics && t->currentStateTactics->inst) return *t->currentStateTactics->inst;
        if (!t->inst) throw std::logic_error("PitchScene: the side has no instructions");
        return *t->inst;
    }
    void score(int homeGoals, int awayGoals) {
        engine->matchStats->team(TeamID::HOME).score = homeGoals;
        engine->matchStats->team(TeamID::AWAY).score = awayGoals;
    }

    // Saves the staged state, and brings the match back to it the way the
    // match's rollback does: the state is loaded again, every person and
    // the ball are cut back to just before the state's time.
    void saveForRollback() { saved = m->saveState(); }
    void rollBack() {
        ASSERT_TRUE(saved);
        m->loadState(saved);
        cPerson::syncPersonsToTime(kStateTime - 0.001f);
        m->ball->chopEnd(kStateTime - 0.001f);
        m->ball->setPlayer(nullptr);
        m->goalsScored.clear();
        cMatch::simTime = kStateTime;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [pos, p] : m->team(side)->teamPos) p->animationList.clear();
    }

    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cTeam* home = nullptr;
    cTeam* away = nullptr;
    Ref<cState> saved;
};

}  // namespace scene
