// One rendered frame of the match view at 1280 x 720, as the window draws
// it: a match of seed 7 played by the match day's loader and the match scene
// controller with the 3D scene installed, the pitch, goals and stands, 22
// players and 3 officials (25 skinned figures) and the ball placed where the
// controller's visuals stand, seen through the live match camera, and the
// overlay with the match UI, drawn by Mesa's software renderer under a virtual X server
// (on four rasteriser threads) and waited for (glFinish). Placing the scene
// is part of the frame; the match itself stands still while it is measured.
// Each repetition's match and overlay go with it: what a repetition dropped
// ends before the next one starts, so every one draws the same.
#include "ControlledMatch.h"
#include "MatchOverlay.h"
#include "MatchScene.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/cMatch.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Resources.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/scene/World.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

// CPU seconds of every thread of the process so far (the software
// renderer rasterises on threads of its own).
double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Display seconds into the match: open play, past the intro and the kick-off.
constexpr float OPEN_PLAY = 40.0f;
constexpr int MAX_FRAMES = 20000;

void BM_MatchViewFrame(benchmark::State& state) {
    // The scene objects the last repetition dropped (its overlay's canvas
    // and its match among them) end now: no frame loop runs between them.
    World::Get().FlushDestroyed();
    // The software rasteriser on four threads (unless the caller says otherwise).
    setenv("LP_NUM_THREADS", "4", 0);
    testsupport::XvfbDisplay display;
    gl::GlWindow window("bench", 1280, 720, true);
    gl::GlRenderer renderer;
    auto clock = std::make_shared<ManualClock>();
    FrameLoop::Instance().Reset(clock);
    // The match UI's layouts, as the window reads them.
    Resources::SetDataFolder(TEST_DATA_DIR);
    std::uint64_t triangles = 0;
    double processCpu = 0.0;
    std::size_t figures = 0;
    {
        matchview::ControlledMatchOptions options;
        options.seed = 7;
        options.dataFolder = TEST_DATA_DIR;
        options.speedLevel = 5;
        matchview::ControlledMatch match(options);
        ME::MatchSceneController& controller = match.controller();
        for (int n = 0; n < MAX_FRAMES && controller.MatchTime() < OPEN_PLAY && !match.finished(); ++n) {
            clock->Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
            if (controller.tacticsOpen()) controller.ConfirmTacticChanges();
        }
        if (controller.MatchTime() < OPEN_PLAY || !controller.visuals()) {
            state.SkipWithError("the match never reached open play");
            FrameLoop::Instance().Reset();
            return;
        }
        const auto& info = *match.match().fixtureInfo;
        matchview::MatchScene scene;
        // The window's overlay with the match UI (the minimap, the overview
        // panel and the half-time screen, the latter two closed in open play).
        matchview::MatchOverlay overlay(1280, 720, {info.home->nameShort, info.away->nameShort}, true);
        auto frame = [&] {
            scene.Show(match.match(), *controller.visuals(), 1.0f / 30.0f, nullptr, 1280, 720);
            renderer.Render(scene.scene(), 1280, 720);
            renderer.DrawOverlay(overlay.Draw(), 1280, 720);
            glFinish();
        };
        // The first frames upload meshes and textures and build the shaders.
        for (int warm = 0; warm < 5; ++warm) frame();
        renderer.TakeTriangleCount();
        const double cpuBefore = processSeconds();
        for (auto _ : state) frame();
        triangles = renderer.TakeTriangleCount();
        processCpu = processSeconds() - cpuBefore;
        figures = scene.placed().size() - 1;
        if (std::string(scene.seenThrough()) != "live") state.SkipWithError("not seen through the live match camera");
    }
    FrameLoop::Instance().Reset();
    state.counters["triangles/frame"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kAvgIterations);
    // All threads' CPU time a frame: the work, whatever else the machine runs.
    state.counters["process_cpu_ms/frame"] =
        benchmark::Counter(processCpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["figures"] = static_cast<double>(figures);
}
BENCHMARK(BM_MatchViewFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
