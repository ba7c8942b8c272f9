// One rendered frame of the match view at 1280 x 720: the pitch, goals and
// stands, 22 players and 3 officials (25 skinned figures) and the ball
// placed from a live match, the score overlay, drawn by Mesa's software
// renderer under a virtual X server (on four rasteriser threads) and waited
// for (glFinish). Placing the scene from the engine's runs is part of the
// frame. Each repetition's overlay goes with it.
#include "MatchOverlay.h"
#include "MatchRun.h"
#include "MatchScene.h"
#include "me/flow/cState.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>

namespace {

struct Stop {};

// CPU seconds of every thread of the process so far (the software
// renderer rasterises on threads of its own).
double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_MatchViewFrame(benchmark::State& state) {
    // The software rasteriser on four threads (unless the caller says otherwise).
    setenv("LP_NUM_THREADS", "4", 0);
    testsupport::XvfbDisplay display;
    gl::GlWindow window("bench", 1280, 720, true);
    gl::GlRenderer renderer;
    matchview::MatchScene scene;
    matchview::MatchOverlay overlay(1280, 720, {"RED", "BLU"});
    matchrun::RunOptions run;
    run.seed = 7;
    run.dataFolder = TEST_DATA_DIR;
    run.traceHash = false;
    bool measured = false;
    std::uint64_t triangles = 0;
    double processCpu = 0.0;
    run.onMessage = [&](const ME::cMatch& match, const ME::cState& s, std::span<const std::uint8_t>) {
        if (measured) throw Stop{};
        // Into open play: past the kick-off.
        if (s.time < 40.0f) return;
        float t = s.time;
        // The first frames upload meshes and textures and build the shader.
        for (int warm = 0; warm < 5; ++warm) {
            scene.Show(match, t, 1.0f / 30.0f);
            renderer.Render(scene.scene(), 1280, 720);
            renderer.DrawOverlay(overlay.Draw(), 1280, 720);
            glFinish();
        }
        renderer.TakeTriangleCount();
        const double cpuBefore = processSeconds();
        for (auto _ : state) {
            scene.Show(match, t, 1.0f / 30.0f);
            renderer.Render(scene.scene(), 1280, 720);
            renderer.DrawOverlay(overlay.Draw(), 1280, 720);
            glFinish();
            t += 0.001f;
        }
        triangles = renderer.TakeTriangleCount();
        processCpu = processSeconds() - cpuBefore;
        measured = true;
        throw Stop{};
    };
    try {
        matchrun::playMatch(run);
    } catch (const Stop&) {
    }
    if (!measured) state.SkipWithError("the match never reached open play");
    state.counters["triangles/frame"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kAvgIterations);
    // All threads' CPU time a frame: the work, whatever else the machine runs.
    state.counters["process_cpu_ms/frame"] =
        benchmark::Counter(processCpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["figures"] = static_cast<double>(scene.placed().size() - 1);
}
BENCHMARK(BM_MatchViewFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
