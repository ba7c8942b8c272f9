// The dribble option is scored for every player who gets the ball: its
// intent, then the search of the intent's directions and touches against
// the opponents within 13 m. These measure one call of the option's score,
// of the search for each intent, and of the fallback direction, for a
// midfielder on the ball at the edge of a crowded final third.
#include "PlacedSides.h"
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

// Home attacking +x, away defending a block in front of its box.
constexpr benchscene::Spots kHome = {{-45, 0},  {-10, -25}, {-15, -8}, {-15, 8}, {-10, 25}, {14, -20},
                                     {12, -4},  {16, 9},    {20, 22},  {28, -6}, {30, 5}};
constexpr benchscene::Spots kAway = {{49, 0},   {33, -14}, {34, -4}, {34, 6},  {33, 15}, {25, -12},
                                     {23, 0},   {24, 10},  {26, 20}, {10, -3}, {8, 6}};

struct FinalThird : benchscene::PlacedSides {
    cPlayer* dribbler = nullptr;

    FinalThird() : PlacedSides(kHome, kAway, 2.0f, -1.0f) {
        dribbler = GiveBall(7, 16.4f, 9.0f);
        m->prevPlayerOnBall = dribbler->playerNum;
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
