// Shot scoring runs for the player on the ball whenever he is within range
// of goal: the preparation of the strike (a first touch here), the goal
// mouth the ball sees, the aim with its blocker tests and the open-goal
// test. These measure one SHOOT option and one strike's score with both
// sides packed around the penalty area.
#include "PlacedSides.h"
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

// Home pressing high, away defending its box.
constexpr benchscene::Spots kHome = {{-40, 0}, {0, -25}, {-5, -8}, {-5, 8},  {0, 25},  {20, -22},
                                     {22, -5}, {24, 8},  {28, 24}, {33, 6},  {38, -6}};
constexpr benchscene::Spots kAway = {{51, 0},  {40, -14}, {43, -5}, {43, 5},  {40, 14}, {30, -18},
                                     {28, -3}, {30, 8},   {32, 20}, {15, -5}, {12, 6}};

struct Attack : benchscene::PlacedSides {
    cPlayer* striker = nullptr;
    Ref<cControlInfo> arriving = makeRef<cControlInfo>();

    Attack() : PlacedSides(kHome, kAway) {
        striker = GiveBall(10, 33.5f, 6.0f);
        // A pass arriving at his feet, to be controlled before the strike.
        arriving->relSpeed = 20.0f;
        arriving->ballTime = 0.5f;
        arriving->myGoalDist = 80.0f;
        arriving->height = controlHeight::FOOT;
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
