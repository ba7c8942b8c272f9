// Run queries and edits as the simulation and the presentation make them:
// positions and velocities on long absolute runs, chopping relative runs,
// and the closed-form planners.
#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace ME;

namespace {

// Pitch-plane shorthand: every vector made through it has z at 0, so the runs in these benchmarks
// stay on the ground.
Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

// About a minute of history, as the driver keeps, in plans of a few sections.
Ref<cNewRun> historyRun(int sections) {
    // The run starts at the origin at time 0. The first argument of each addSection cycles through
    // 0.2, 0.25, 0.3, 0.35 and 0.4, and passing endPosition() starts a section where the run so
    // far ends, so the path has no jumps although the velocity changes at each joint.
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
    for (int i = 0; i < sections; ++i)
        run->addSection(0.2f + 0.05f * static_cast<float>(i % 5), run->endPosition(),
                        V(std::sin(0.3f * static_cast<float>(i)) * 6.0f, std::cos(0.2f * static_cast<float>(i)) * 6.0f),
                        V(0.5f, -0.5f));
    return run;
}

// The run made by the constructor counts as the first section, so the loop adds one fewer. With 4
// sections it adds them at 0.3, 0.6 and 0.9, and stop becomes 1.2. Each new section takes its
// start from the run's own position at that time, which keeps the path continuous.
Ref<cRun> relativeRun(int sections) {
    Ref<cRun> run = makeRef<cRun>(V(0, 0), V(3, 1), 0.0f);
    float t = 0.0f;
    for (int i = 1; i < sections; ++i) {
        t += 0.3f;
        cRun::addSection(run, t, cRun::position(run, t), V(static_cast<float>(i % 4), 2.0f), V(0.2f, 0.1f));
    }
    run->stop = t + 0.3f;
    return run;
}

void BM_NewRunPositionNearEnd(benchmark::State& state) {
    Ref<cNewRun> run = historyRun(static_cast<int>(state.range(0)));
    Ref<v3d> res = V(0, 0);
    // simTime is shared by the whole program, so each benchmark sets it before its queries. Here
    // it stands at the run's stop, and the negative times below look back from there.
    cMatch::simTime = run->stop;
    float t = 0.0f;
    for (auto _ : state) {
        run->position(-t, res);
        benchmark::DoNotOptimize(res->vx);
        t = t > 2.0f ? 0.0f : t + 0.01f;
    }
}
BENCHMARK(BM_NewRunPositionNearEnd)->Arg(16)->Arg(256);

void BM_NewRunPositionAcross(benchmark::State& state) {
    Ref<cNewRun> run = historyRun(static_cast<int>(state.range(0)));
    Ref<v3d> res = V(0, 0);
    cMatch::simTime = 0.0f;
    const float span = run->stop;
    float t = 0.0f;
    for (auto _ : state) {
        run->position(t, res);
        benchmark::DoNotOptimize(res->vx);
        // A step of 1.37% of the span takes about 73 queries to cross the run. With 256 sections
        // that skips about 3.5 sections a query; with 16, several queries in a row fall in the
        // same section.
        t += span * 0.0137f;
        if (t > span) t -= span;
    }
}
BENCHMARK(BM_NewRunPositionAcross)->Arg(16)->Arg(256);

void BM_NewRunVelocity(benchmark::State& state) {
    Ref<cNewRun> run = historyRun(static_cast<int>(state.range(0)));
    Ref<v3d> res = V(0, 0);
    cMatch::simTime = run->stop;
    for (auto _ : state) {
        run->velocity(-0.5f, res);
        benchmark::DoNotOptimize(res->vx);
    }
}
BENCHMARK(BM_NewRunVelocity)->Arg(16)->Arg(256);

void BM_RunPositionVelocity(benchmark::State& state) {
    Ref<cRun> run = relativeRun(static_cast<int>(state.range(0)));
    Ref<v3d> res = V(0, 0);
    float t = 0.0f;
    for (auto _ : state) {
        cRun::positionVar(run, t, res, true);
        run->velVar(t, res);
        benchmark::DoNotOptimize(res->vx);
        // The wrap is tested after the queries, so one query in each pass lies just beyond stop.
        t = t > run->stop ? 0.0f : t + 0.05f;
    }
}
BENCHMARK(BM_RunPositionVelocity)->Arg(4)->Arg(32);

void BM_RunChopStartCopy(benchmark::State& state) {
    Ref<cRun> base = relativeRun(12);
    Ref<cRun> work = cRun::copy(base);
    for (auto _ : state) {
        // chopStart changes the run it is given, so work is restored from base before each chop.
        // The measured time therefore includes this copy.
        cRun::copy(base, work);
        benchmark::DoNotOptimize(cRun::chopStart(work, 1.0f));
    }
}
BENCHMARK(BM_RunChopStartCopy);

void BM_RunMoveTo(benchmark::State& state) {
    Ref<v3d> from = V(-10, 4), to = V(25, -7);
    for (auto _ : state) {
        Ref<cRun> run = cRun::moveTo(from, to, V(2, 3), 7.5f, 9.0f);
        benchmark::DoNotOptimize(run->stop);
    }
}
BENCHMARK(BM_RunMoveTo);

void BM_NewRunPlanAndTrim(benchmark::State& state) {
    // The trim at the end of the loop indexes 64 sections back from the last one, so the run has
    // to hold at least 64 by then; with fewer, the unsigned subtraction would wrap.
    Ref<cNewRun> run = historyRun(64);
    for (auto _ : state) {
        cMatch::simTime = run->stop;
        benchmark::DoNotOptimize(run->moveToX(V(30, 10), 0.0f, 8.0f, 9.0f));
        // The first plan can move the run's stop, so the clock is set to it again before the
        // second plan is made.
        cMatch::simTime = run->stop;
        benchmark::DoNotOptimize(run->moveTo(V(-20, 0), 6.0f, 10.0f));
        // Keep the run at a steady length, as the driver's chop does.
        run->chopStart(run->sections[run->sections.size() - 64]->t + 0.001f);
    }
}
BENCHMARK(BM_NewRunPlanAndTrim);

}  // namespace
