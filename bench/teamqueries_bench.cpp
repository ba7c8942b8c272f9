// The side's quick queries run inside every player's per-state decision
// loops; these measure them on a full side of eleven.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

struct Side {
    // Declared before the engine built from it, so that it is destroyed after it.
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cTeam* team = nullptr;

    Side() {
        engine = std::make_unique<cSoccerEngine>(1, fixture, nullptr);
        team = engine->match->team(TeamID::HOME);
        int i = 0;
        for (const auto& [pos, p] : team->teamPos) {
            // Spreads the players evenly in x from -40 to 40, on alternating sides of the centre
            // line and up to 12 from it. Player i = 3 starts at (-16, -9).
            const float x = -40.0f + 8.0f * static_cast<float>(i);
            const float y = (i % 2 == 0 ? 1.0f : -1.0f) * 3.0f * static_cast<float>(i % 5);
            p->startPosition = makeRef<v3d>(x, y, 0.0f);
            p->stateEndPosition = makeRef<v3d>(x + 1.0f, y, 0.0f);
            // This is the loop's only increment, so it has to come after the last use of i.
            // Afterwards i is the number of players, which becomes quickTeamLength.
            team->quickTeamPos[static_cast<std::size_t>(i++)] = p;
        }
        team->quickTeamLength = i;
    }
};

}  // namespace

static void BM_NearestPlayerQuick(benchmark::State& state) {
    Side side;
    // Among the start positions the nearest to this point is that of player i = 6, at (8, 3),
    // about 3.2 away.
    Ref<v3d> point = makeRef<v3d>(5.0f, 2.0f, 0.0f);
    for (auto _ : state) {
        cNearest n = side.team->GetNearestPlayerQuick(point, 1, true);
        benchmark::DoNotOptimize(n.player);
    }
}
BENCHMARK(BM_NearestPlayerQuick);

static void BM_ScaledClosePlayerDistanceQuick(benchmark::State& state) {
    Side side;
    Ref<v3d> point = makeRef<v3d>(5.0f, 2.0f, 0.0f);
    for (auto _ : state) {
        float d = side.team->GetScaledClosePlayerDistanceQuick(point, 20.0f, 0.3f, -1, false);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ScaledClosePlayerDistanceQuick);

static void BM_PlayersInCircleQuick(benchmark::State& state) {
    Side side;
    // Three players lie within 15 of the origin, i = 4, 5 and 6, whether start or end positions
    // are measured.
    Ref<v3d> point = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    for (auto _ : state) {
        auto players = side.team->GetPlayersInCircleQuick(point, 15.0f, -1, true);
        benchmark::DoNotOptimize(players.data());
    }
}
BENCHMARK(BM_PlayersInCircleQuick);
