#include "me/flow/cMatch.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"
#include "me/pitch/p3dFlightTests.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace ME;

namespace {

constexpr float kStep = 0.0333333f;

// Candidate flights the side and player logic test: a ground pass, a lob, a
// shot at the +y post and a shot into the goal.
struct Kick {
    float px, py, pz, vx, vy, vz;
};
constexpr Kick kKicks[] = {
    {0, 0, 0, 15, 3, 0},
    {0, 0, 0, 12, 0, 12},
    {30, 0, 0.2f, 25, 4.1f, 1},
    {30, 0, 0.2f, 25, 0, 2},
};

Ref<p3d> makeKick(const Kick& k) {
    Ref<p3d> p = makeRef<p3d>(makeRef<v3d>(k.px, k.py, k.pz), makeRef<v3d>(k.vx, k.vy, k.vz));
    p->preCalcSections(false, false);
    return p;
}

struct Setup {
    cBall ball{nullptr};
    Ref<p3d> piece;
    explicit Setup(int kick) : piece(makeKick(kKicks[kick])) {
        cMatch::simTime = 0.0f;
        ball.kick(piece, false, false);
    }
};

}  // namespace

// Sampling three seconds of a flight at the engine time step.
static void BM_GenPoints(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        p3dFlightTests::genPoints(s.piece, &s.ball, 3.0f, kStep, false);
        benchmark::DoNotOptimize(s.ball.posListLength);
    }
}
BENCHMARK(BM_GenPoints)->DenseRange(0, 3);

static void BM_PrunePoints(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    p3dFlightTests::genPoints(s.piece, &s.ball, 3.0f, kStep, false);
    for (auto _ : state) {
        auto low = p3dFlightTests::prunePoints(*s.ball.posList, s.ball.posListLength, false);
        benchmark::DoNotOptimize(low.data());
    }
}
BENCHMARK(BM_PrunePoints)->DenseRange(0, 3);

static void BM_StayInBox(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    p3dFlightTests::genPoints(s.piece, &s.ball, 3.0f, kStep, true);
    const std::array<v2d, 2> box = {v2d(-60.0f, -45.0f), v2d(60.0f, 45.0f)};
    for (auto _ : state) {
        bool in = p3dFlightTests::stayInBox(*s.ball.posList, s.ball.posListLength, box);
        benchmark::DoNotOptimize(in);
    }
}
BENCHMARK(BM_StayInBox)->DenseRange(0, 3);

// The post, bar and line search. A line crossing moves one sample, so the
// samples are taken afresh each time (and timed with it).
static void BM_SampleAndCollide(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        p3dFlightTests::genPoints(s.piece, &s.ball, 3.0f, kStep, true);
        auto hit = p3dFlightTests::collidePoints(*s.ball.posList, &s.ball, s.ball.posListLength, true, kStep, 0.0f);
        benchmark::DoNotOptimize(hit.has_value());
    }
}
BENCHMARK(BM_SampleAndCollide)->DenseRange(0, 3);
