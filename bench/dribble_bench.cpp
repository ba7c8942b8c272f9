// The dribble option is scored for every player who gets the ball: its
// intent, then the search of the intent's directions and touches against
// the opponents within 13 m. These measure one call of the option's score,
// of the search for each intent, and of the fallback direction, for a
// midfielder on the ball at the edge of a crowded final third.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cDecisionConstants.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

constexpr float kStateTime = 40.0f;

struct FinalThird {
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cPlayer* dribbler = nullptr;

    FinalThird() {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->teamInPlay = TeamID::HOME;
        // Home attacking +x, away defending a block in front of its box.
        const float home[11][2] = {{-45, 0},  {-10, -25}, {-15, -8}, {-15, 8}, {-10, 25}, {14, -20},
                                   {12, -4},  {16, 9},    {20, 22},  {28, -6}, {30, 5}};
        const float away[11][2] = {{49, 0},   {33, -14}, {34, -4}, {34, 6},  {33, 15}, {25, -12},
                                   {23, 0},   {24, 10},  {26, 20}, {10, -3}, {8, 6}};
        int i = 0;
        for (const auto& [pos, p] : m->team(TeamID::HOME)->teamPos) place(p, home[i][0], home[i][1], 2.0f), ++i;
        i = 0;
        for (const auto& [pos, p] : m->team(TeamID::AWAY)->teamPos) place(p, away[i][0], away[i][1], -1.0f), ++i;
        dribbler = m->team(TeamID::HOME)->teamPos.get(7);
        cMatch::simTime = kStateTime - 1.0f;
        m->ball->move(makeRef<v3d>(16.4f, 9.0f, 0.0f));
        cMatch::simTime = kStateTime;
        m->playerOnBall = dribbler->playerNum;
        m->prevPlayerOnBall = dribbler->playerNum;
    }
    ~FinalThird() { Debug::SetSink({}); }

    static void place(cPlayer* p, float x, float y, float vx) {
        Ref<v3d> pos = makeRef<v3d>(x - vx, y, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, kStateTime - 1.0f);
        p->newRun->sections.clear();
        p->newRun->sections.push_back(
            makeRef<cRunSection>(kStateTime - 1.0f, pos, makeRef<v3d>(vx, 0.0f, 0.0f), makeRef<v3d>()));
        p->newRun->stop = kStateTime;
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(vx, 0.0f, 0.0f), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);
    }
};

}  // namespace

// Scoring the dribble option: the intent, the search and the score.
static void BM_DribbleScore(benchmark::State& state) {
    FinalThird scene;
    cDecisionResult* option = scene.dribbler->onBallPlayerDecisions->results
                                  .at(static_cast<std::size_t>(eOnBallDecisions::DRIBBLE_FORWARDS))
                                  .get();
    for (auto _ : state) {
        option->Reset();
        cPlayer::cPlanData planData;
        const bool alone = scene.dribbler->getDribbleScore(option, nullptr, planData, nullptr, 0.0f);
        benchmark::DoNotOptimize(alone);
        benchmark::DoNotOptimize(option->scoreData.score);
    }
}
BENCHMARK(BM_DribbleScore);

// The search alone, for each intent (its number is the argument).
static void BM_DribbleSearch(benchmark::State& state) {
    FinalThird scene;
    const auto intent = static_cast<DribbleIntent>(state.range(0));
    for (auto _ : state) {
        float score = 0.0f;
        Ref<cPlayer::DribbleDirection> dd = scene.dribbler->FindBestDribble(score, intent, 0.0f);
        benchmark::DoNotOptimize(dd.get());
    }
}
BENCHMARK(BM_DribbleSearch)->DenseRange(0, cPlayer::TOTAL_DRIBBLE_INTENTS - 1);

// The fallback direction of a selection where nothing scored.
static void BM_FallbackDribble(benchmark::State& state) {
    FinalThird scene;
    for (auto _ : state) {
        float crowd = 0.0f;
        Ref<v3d> d = scene.dribbler->findBestDribble(crowd, false, 0.0f);
        benchmark::DoNotOptimize(d.get());
    }
}
BENCHMARK(BM_FallbackDribble);
