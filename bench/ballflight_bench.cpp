#include "me/flow/cMatch.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"

#include <benchmark/benchmark.h>

using namespace ME;

namespace {

// Kick values: a lob, a ground pass, a shot into the net, a ball against the boards.
struct Kick {
    float px, py, pz, vx, vy, vz;
    bool checkGoal, checkSides;
};
constexpr Kick kKicks[] = {
    {0, 0, 0, 10, 0, 10, false, false},
    {0, 0, 0, 10, 0, 0, false, false},
    {40, 0, 0, 25, 0, 3, true, false},
    {0, 30, 0, 0, 25, 4, false, true},
};

Ref<p3d> makeKick(const Kick& k) {
    Ref<v3d> pos = makeRef<v3d>(k.px, k.py, k.pz);
    Ref<v3d> vel = makeRef<v3d>(k.vx, k.vy, k.vz);
    return makeRef<p3d>(pos.get(), vel.get());
}

}  // namespace

// Building a piece and precomputing its path: the cost paid once per kick
// (and per trial kick of the player logic).
static void BM_KickAndPrecompute(benchmark::State& state) {
    const Kick& k = kKicks[state.range(0)];
    for (auto _ : state) {
        Ref<p3d> p = makeKick(k);
        p->preCalcSections(k.checkGoal, k.checkSides);
        benchmark::DoNotOptimize(p->sections.size());
    }
}
BENCHMARK(BM_KickAndPrecompute)->DenseRange(0, 3);

// Position queries spread over the whole flight: one section search and one
// closed-form evaluation each.
static void BM_PositionQuery(benchmark::State& state) {
    cMatch::simTime = 0.0f;
    Ref<p3d> p = makeKick(kKicks[0]);
    p->preCalcSections(false, false);
    Ref<v3d> res = makeRef<v3d>();
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p->position(t, res).get());
        t += 0.0333333f;
        if (t > 12.0f) t = 0.0f;
    }
}
BENCHMARK(BM_PositionQuery);

static void BM_VelocityQuery(benchmark::State& state) {
    cMatch::simTime = 0.0f;
    Ref<p3d> p = makeKick(kKicks[0]);
    p->preCalcSections(false, false);
    float t = 0.0f;
    for (auto _ : state) {
        Ref<v3d> v = p->velocity(t);
        benchmark::DoNotOptimize(v.get());
        t += 0.0333333f;
        if (t > 12.0f) t = 0.0f;
    }
}
BENCHMARK(BM_VelocityQuery);
