// The connectivity check's warning in the game's match, in a window under a
// virtual X server against a real backend on loopback: a new user's first
// division match holds at the user's first pause, the backend is stopped,
// the warning's plate shows over the match with its text, and once the
// backend is back the plate goes.
#include "support/BackendProcess.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/XvfbDisplay.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace gametest;

namespace {

// A new user from the splash to his first division match; its first pause
// is left unanswered, so the window holds there.
std::string toTheFirstPause() {
    return NewUserUpToTheFirstPack() + FIRST_PACK_CONTINUE +
           "once pause after 0.5 shot paused.png\n"
           "once warning:shown after 0.5 shot warning.png\n"
           "once warning:closed after 0.5 shot back.png\n"
           "once warning:closed after 0.8 quit\n"
           "at 200 quit\n";
}

// The share of pixels of the plate's red in a box of the picture (top-left
// pixel coordinates).
double plateShare(const render::Texture& picture, int x0, int y0, int x1, int y1) {
    int red = 0, all = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const Color c = picture.GetPixel(x, picture.height() - 1 - y);
            ++all;
            if (c.r > 0.45f && c.g < 0.2f && c.b < 0.2f) ++red;
        }
    return all ? static_cast<double>(red) / all : 0.0;
}

}  // namespace

TEST(MatchConnectionWarning, ALostBackendInAMatchShowsTheWarningOverTheMatchUntilItIsBack) {
    BackendProcess::Options options;
    options.config = {{"port", FreePort()}};
    BackendProcess backend(options);
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_match_warning");
    const auto script = WriteScript(dir, "script.txt", toTheFirstPause());
    GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                  "--script", script.string(), "--shots", dir.string(), "--match-speed", "6"},
                 dir / "out.txt", display.display());
    ASSERT_TRUE(WaitForFile(dir / "paused.png", std::chrono::seconds(150))) << game.output();
    EXPECT_EQ(game.output().find("match connection warning"), std::string::npos) << "no warning while it is reachable";
    backend.stop();
    ASSERT_TRUE(WaitForFile(dir / "warning.png", std::chrono::seconds(30))) << game.output();
    backend.restart();
    ASSERT_EQ(game.waitExit(std::chrono::seconds(40)), 0) << game.output();
    const std::string out = game.output();
    EXPECT_NE(out.find("match connection warning shown"), std::string::npos) << out;
    EXPECT_NE(out.find("match connection warning closed"), std::string::npos) << out;

    // The plate across the middle of the picture over the held match, its
    // white lines on it; gone again once the backend answers.
    const render::Texture shown = LoadPng(dir / "warning.png");
    ASSERT_EQ(shown.width(), 1280);
    EXPECT_GT(plateShare(shown, 400, 320, 880, 400), 0.6);
    int white = 0;
    for (int y = 310; y < 410; ++y)
        for (int x = 380; x < 900; ++x) {
            const Color c = shown.GetPixel(x, shown.height() - 1 - y);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    EXPECT_GT(white, 200) << "the warning's text";
    const render::Texture before = LoadPng(dir / "paused.png");
    const render::Texture after = LoadPng(dir / "back.png");
    EXPECT_LT(plateShare(before, 400, 320, 880, 400), 0.2);
    EXPECT_LT(plateShare(after, 400, 320, 880, 400), 0.2);
}
