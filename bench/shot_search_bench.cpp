// Shot scoring runs for the player on the ball whenever he is within range
// of goal: the preparation of the strike (a first touch here), the goal
// mouth the ball sees, the aim with its blocker tests and the open-goal
// test. These measure one SHOOT option and one strike's score with both
// sides packed around the penalty area.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cControlInfo.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cDecisionConstants.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

constexpr float kStateTime = 40.0f;

struct Attack {
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cPlayer* striker = nullptr;
    Ref<cControlInfo> arriving = makeRef<cControlInfo>();

    Attack() {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->teamInPlay = TeamID::HOME;
        // Home pressing high, away defending its box.
        const float home[11][2] = {{-40, 0}, {0, -25}, {-5, -8}, {-5, 8},  {0, 25},  {20, -22},
                                   {22, -5}, {24, 8},  {28, 24}, {33, 6},  {38, -6}};
        const float away[11][2] = {{51, 0},  {40, -14}, {43, -5}, {43, 5},  {40, 14}, {30, -18},
                                   {28, -3}, {30, 8},   {32, 20}, {15, -5}, {12, 6}};
        int i = 0;
        for (const auto& [pos, p] : m->team(TeamID::HOME)->teamPos) place(p, home[i][0], home[i][1]), ++i;
        i = 0;
        for (const auto& [pos, p] : m->team(TeamID::AWAY)->teamPos) place(p, away[i][0], away[i][1]), ++i;
        striker = m->team(TeamID::HOME)->teamPos.get(10);
        cMatch::simTime = kStateTime - 1.0f;
        m->ball->move(makeRef<v3d>(33.5f, 6.0f, 0.0f));
        cMatch::simTime = kStateTime;
        m->playerOnBall = striker->playerNum;
        // A pass arriving at his feet, to be controlled before the strike.
        arriving->relSpeed = 20.0f;
        arriving->ballTime = 0.5f;
        arriving->myGoalDist = 80.0f;
        arriving->height = controlHeight::FOOT;
    }
    ~Attack() { Debug::SetSink({}); }

    static void place(cPlayer* p, float x, float y) {
        Ref<v3d> pos = makeRef<v3d>(x, y, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, kStateTime - 1.0f);
        p->newRun->stop = kStateTime;
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);
    }
};

}  // namespace

static void BM_ShotScore(benchmark::State& state) {
    Attack scene;
    cDecisionResult* decision =
        scene.striker->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::SHOOT)).get();
    for (auto _ : state) {
        cPlayer::cPlanData planData;
        scene.striker->getShotScore(decision, 1, planData, scene.arriving, 40.0f, 0.0f);
        benchmark::DoNotOptimize(decision->scoreData.score);
    }
    if (decision->State() != eDecisionState::COMPLETED) state.SkipWithError("the shot was not prepared");
}
BENCHMARK(BM_ShotScore);

static void BM_CheckShoot(benchmark::State& state) {
    Attack scene;
    for (auto _ : state) {
        const float score = scene.striker->CheckShoot(0, nullptr, cSoccerEngine::shotTypes::KICK, 0.0f);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_CheckShoot);
