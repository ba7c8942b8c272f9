// One open-play state of both sides, as the match runs it after the on-ball
// player's action: every attacker off the ball weighs his runs, every
// defender follows his formation, and the defending side grades each
// attacker's marking need. Both sides stand in a 4-4-2 in one half with the
// ball in midfield. (The open-play shape build waits for the side's
// long-ball evaluation, so the shape reports stay those of the set-up.)
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

constexpr float kStateTime = 40.0f;
constexpr float kStateLength = 1.2f;

struct OpenPlayState {
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;

    OpenPlayState() {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->nextStateTime = kStateTime + kStateLength;
        m->engineState = engineStates::PLAYER_IN_CONTROL;
        m->teamInPlay = m->nextTeamInPlay = TeamID::HOME;
        const float home[11][2] = {{-48, 0},  {-25, -20}, {-28, -7}, {-28, 7}, {-25, 20}, {-8, -22},
                                   {-10, -6}, {-10, 8},   {-6, 24},  {8, -4},  {10, 6}};
        const float away[11][2] = {{48, 0}, {20, -20}, {18, -7}, {18, 7},   {20, 20}, {5, -18},
                                   {2, -6}, {2, 6},    {5, 18},  {-12, -3}, {-14, 5}};
        int i = 0;
        for (const auto& [pos, p] : m->team(TeamID::HOME)->teamPos) place(p, home[i][0], home[i][1]), ++i;
        i = 0;
        for (const auto& [pos, p] : m->team(TeamID::AWAY)->teamPos) place(p, away[i][0], away[i][1]), ++i;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            t->currentStateTactics = m->getTeamTactics(side, true);
            for (const auto& [pos, p] : t->teamPos) {
                p->currentTacticalPos = p->GetTacticalPos();
                p->currentTacticalRole = p->GetPlayerRole(true);
            }
            t->CreateQuickTeamPos();
        }
        cPlayer* onBall = m->team(TeamID::HOME)->teamPos.get(7);
        cMatch::simTime = kStateTime - 1.0f;
        m->ball->move(makeRef<v3d>(-9.4f, -6.0f, 0.0f));
        cMatch::simTime = kStateTime;
        m->playerOnBall = onBall->playerNum;
        m->playerWithBall = onBall;
        m->currentlyPlayerWithBall = true;
    }
    ~OpenPlayState() { Debug::SetSink({}); }

    static void place(cPlayer* p, float x, float y) {
        Ref<v3d> pos = makeRef<v3d>(x, y, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, kStateTime - 1.0f);
        p->newRun->stop = kStateTime;
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);
    }

    void oneState() {
        // A new state: the snapshots of the last one are stale.
        for (const auto& g : m->gatheredData) g->time = cMatch::DATA_GATHER_IS_EMPTY;
        m->CalculateAttackers(TeamID::UNDEFINED);
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            const bool attacking = t == m->attackers;
            for (int i = 0; i < t->quickTeamLength; ++i) {
                cPlayer* p = t->quickTeamPos[static_cast<std::size_t>(i)];
                p->playerDecisions = attacking ? p->attackingPlayerDecisions : p->defendingPlayerDecisions;
                p->playerDecisions->Reset();
                p->SelectOffBallDecision(kStateLength);
                if (attacking) p->DetermineMarkingPriority(kStateLength);
            }
        }
    }
};

}  // namespace

static void BM_OpenPlayStateOfBothSides(benchmark::State& state) {
    OpenPlayState s;
    for (auto _ : state) {
        s.oneState();
        benchmark::DoNotOptimize(s.m->attackers);
    }
}
BENCHMARK(BM_OpenPlayStateOfBothSides);
