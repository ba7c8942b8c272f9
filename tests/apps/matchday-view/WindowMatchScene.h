#pragma once
// A match of the built-in fixture played through the window's match scene
// on a virtual X server, frame by frame on a manual clock: the window and
// its renderer (640 x 360), the controlled match (seed 7, the display not
// held at the user's pauses, a break's tactics stop confirmed unchanged as
// soon as it opens), the window's picture of it, and colour helpers for
// the pixel checks. Beside it, what the tests that start the window's and
// the runner's programs share: running a program to its end, the trace
// hash line it prints and counting a frame's pixels.
#include "ControlledMatch.h"
#include "MatchScene.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/Texture.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace viewtest {

// Whether a program's error output is read with its output (the view's
// script lines and warnings) or dropped (only its printed results matter).
enum class ErrorOutput { Kept, Dropped };

// A program run to its end: its output, or what was said when it could not
// be started.
inline std::string run(const std::string& command, ErrorOutput errors = ErrorOutput::Kept) {
    std::string out;
    FILE* p = popen((command + (errors == ErrorOutput::Kept ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!p) return "cannot start " + command;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
    pclose(p);
    return out;
}

// An empty folder of this process under the tests' temporary folder, for a
// program's frames, script and recorded inputs.
inline std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The "trace hash: ..." line a match program printed, or nothing.
inline std::string hashLine(const std::string& output) {
    const std::size_t at = output.find("trace hash: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// Pixels of a rectangle (top-left origin) that pass the test.
template <typename Pred>
int count(const render::Texture& t, int x0, int y0, int x1, int y1, Pred pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(t.GetPixel(x, t.height() - 1 - y))) ++n;
    return n;
}

inline Color chroma(const Color& c) {
    const float m = std::max({c.r, c.g, c.b, 1e-3f});
    return {c.r / m, c.g / m, c.b / m, 1};
}
inline float distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class WindowMatchScene : public ::testing::Test {
protected:
    static constexpr int W = 640, H = 360;

    // Starts the match at the speed level (0 real time, 5 the fastest).
    void StartMatch(int speedLevel) {
        FrameLoop::Instance().Reset(clock);
        matchview::ControlledMatchOptions play;
        play.seed = 7;
        play.dataFolder = TEST_DATA_DIR;
        play.holdAtUserPauses = false;
        play.speedLevel = speedLevel;
        match = std::make_unique<matchview::ControlledMatch>(play);
    }
    void TearDown() override {
        match.reset();
        FrameLoop::Instance().Reset();
    }
    // One frame of the loop (1/30 s).
    void Step() {
        clock->Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
        if (match->controller().tacticsOpen()) match->controller().ConfirmTacticChanges();
    }
    // Places the picture where the controller's visuals stand now.
    void ShowPicture() {
        if (match->controller().visuals())
            scene.Show(match->match(), *match->controller().visuals(), 1.0f / 30.0f, nullptr, W, H);
    }
    // Renders the scene through its camera and reads the window back.
    render::Texture Render() {
        renderer.Render(scene.scene(), W, H);
        render::Texture frame(W, H);
        renderer.ReadWindow(frame, W, H);
        return frame;
    }
    // Keeps a frame for whoever looks into a failure (the temporary folder).
    static void Save(const render::Texture& frame, const std::string& folder, const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        frame.WritePNG((dir / name).string());
    }

    testsupport::XvfbDisplay display;
    gl::GlWindow window{"match view test", W, H, true};
    gl::GlRenderer renderer;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<matchview::ControlledMatch> match;
    matchview::MatchScene scene;
};

}  // namespace viewtest
