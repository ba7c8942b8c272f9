// The interception search runs for every kick a player considers, and pass
// scoring runs it for every team-mate in range; these measure one call of
// each with both sides spread over one half in an open-play shape.
#include "PlacedSides.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cDecisionConstants.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace ME;

namespace {

// Home in a 4-4-2 building up, away in a block in front of it.
constexpr benchscene::Spots kHome = {{-48, 0},  {-25, -20}, {-28, -7}, {-28, 7},  {-25, 20}, {-8, -22},
                                     {-10, -6}, {-10, 8},   {-6, 24},  {8, -4},   {10, 6}};
// Away attacks towards -x, so its last two spots are its most advanced players, standing among the
// home midfield; the one at (-12, -3) is about 4 m from the passer.
constexpr benchscene::Spots kAway = {{48, 0},   {20, -20}, {18, -7}, {18, 7},  {20, 20}, {5, -18},
                                     {2, -6},   {2, 6},    {5, 18},  {-12, -3}, {-14, 5}};

// Both sides stand still, as no speeds are given. Line-up places count from 1, so place 7 is the
// home spot at index 6, (-10, -6), and the ball lies 0.6 m ahead of him.
struct OpenPlay : benchscene::PlacedSides {
    cPlayer* passer = nullptr;

    OpenPlay() : PlacedSides(kHome, kAway) { passer = GiveBall(7, -9.4f, -6.0f); }

    // Home first, then away, each in line-up order and with the passer included. The pointers
    // belong to the scene's engine and must not outlive it.
    std::vector<cPlayer*> everybody() const {
        std::vector<cPlayer*> out;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [pos, p] : m->team(side)->teamPos) out.push_back(p);
        return out;
    }
};

}  // namespace

static void BM_InterceptSearch(benchmark::State& state) {
    OpenPlay scene;
    // A ground pass from the ball's spot at about 18.2 m/s, mostly along +x. Its path is computed
    // once before the loop, so the time covers building the configuration and the search, not the
    // flight.
    Ref<p3d> flight = makeRef<p3d>(makeRef<v3d>(-9.4f, -6.0f, 0.0f), makeRef<v3d>(18.0f, 3.0f, 0.0f));
    flight->preCalcSections(true, true);
    const std::vector<cPlayer*> candidates = scene.everybody();
    for (auto _ : state) {
        cInterceptPointGenConfig config(flight, candidates, meConst::gTimeStep, 0.0f, {true, true}, TeamID::UNDEFINED,
                                        false, 0.0f, 0.0f);
        Ref<cInterceptPointGenResult> r = scene.passer->interceptPointGen(config);
        benchmark::DoNotOptimize(r->player0);
    }
}
BENCHMARK(BM_InterceptSearch);

// Uses the same flight and candidates as the search above, so the difference between the two times
// comes from the full depth and the ball target.
static void BM_InterceptSearchFullDepth(benchmark::State& state) {
    OpenPlay scene;
    Ref<p3d> flight = makeRef<p3d>(makeRef<v3d>(-9.4f, -6.0f, 0.0f), makeRef<v3d>(18.0f, 3.0f, 0.0f));
    flight->preCalcSections(true, true);
    const std::vector<cPlayer*> candidates = scene.everybody();
    // This is the spot of the home player at index 9. Ignoring any slowing, the ball reaches x = 8
    // after about 0.97 s at y = -3.1, within a metre of it.
    Ref<InterceptTarget> target = makeRef<InterceptTarget>(makeRef<v3d>(8.0f, -4.0f, 0.0f), nullptr);
    for (auto _ : state) {
        cInterceptPointGenConfig config(flight, candidates, meConst::gTimeStep, 0.0f, {true, true}, TeamID::UNDEFINED,
                                        false, 0.0f, 0.0f);
        config.fullDepth = true;
        config.ballTarget = target;
        Ref<cInterceptPointGenResult> r = scene.passer->interceptPointGen(config);
        benchmark::DoNotOptimize(r.get());
    }
}
BENCHMARK(BM_InterceptSearchFullDepth);

static void BM_PassScore(benchmark::State& state) {
    OpenPlay scene;
    // The passer's own result slot for the forward pass, found by the enum's value; the scene has
    // to stay alive while this pointer is used.
    cDecisionResult* decision =
        scene.passer->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::PASS_FORWARDS)).get();
    for (auto _ : state) {
        // Made anew for each call, so no plan data carries over from one iteration to the next.
        cPlayer::cPlanData planData;
        Ref<cPlan> plan = scene.passer->getBestPassScore(decision, planData, nullptr, true,
                                                         cSoccerEngine::specialShotTypes::OPEN_PLAY, 100.0f, 0.0f);
        benchmark::DoNotOptimize(plan.get());
    }
}
BENCHMARK(BM_PassScore);
