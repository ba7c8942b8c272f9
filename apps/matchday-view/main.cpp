// The match view: plays a seeded headless match of the built-in fixture
// through the engine and shows it in a window as it is simulated, or writes
// a number of its frames as PNG files and quits.
#include "MatchRun.h"
#include "MatchViewer.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    CLI::App app{"Shows a match of the built-in fixture, played by the engine from a seed."};
    matchview::ViewOptions options;
    options.dataFolder = MATCHDAY_DATA_FOLDER;
    app.add_option("-s,--seed", options.seed, "seed of the match generator")->check(CLI::Range(0, 2147483646));
    app.add_option("--width", options.width, "window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", options.height, "window height in pixels")->check(CLI::Range(64, 8192));
    auto* frames = app.add_option("--frames", options.frames, "write this many frames, then quit")
                       ->check(CLI::Range(1, 1000000));
    app.add_option("--png", options.pngFolder, "the folder the frames go to (made if missing)")->needs(frames);
    frames->needs(app.get_option("--png"));
    app.add_option("--data", options.dataFolder, "the data folder to read (default: the project's data folder)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--stats", options.stats, "show the statistics overview and a mini view over the match");
    CLI11_PARSE(app, argc, argv);

    try {
        matchview::MatchViewer viewer(options);
        matchrun::RunOptions run;
        run.seed = options.seed;
        run.dataFolder = options.dataFolder;
        run.traceHash = false;
        run.onMessage = [&viewer](const ME::cMatch& match, const ME::cState& state, std::span<const std::uint8_t>) {
            viewer.OnState(match, state);
        };
        matchrun::MatchResult result;
        try {
            result = matchrun::playMatch(run);
        } catch (const matchview::ViewerDone&) {
            // The frames asked for are written, or the window was closed.
            viewer.Finish();
            std::printf("match of the built-in fixture, seed %d: %d frames shown\n", options.seed,
                        viewer.framesShown());
            return 0;
        }
        viewer.Finish();
        if (!result.stop.empty() && result.stop != matchview::ViewerDone().what()) {
            std::fprintf(stderr, "matchday-view: the match stopped: %s\n", result.stop.c_str());
            return 1;
        }
        std::printf("match of the built-in fixture, seed %d: %d frames shown, %d - %d\n", options.seed,
                    viewer.framesShown(), result.sides[0].score, result.sides[1].score);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "matchday-view: %s\n", e.what());
        return 1;
    }
}
