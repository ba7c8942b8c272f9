// A user plays seed 7 in the window: an input script answers each of the
// home side's interaction pauses with a swipe from the ball into the middle
// of the pause's zone, through the same input path a mouse takes. The
// inputs the engine took are recorded, and the headless runner given them
// plays the same match (the same trace hash). Frames of that match are
// checked as pixels: the countdown and the swipe's trail at a pause, the
// half-time break, the statistics view opened there with its key (and
// closed by its close button), and the full time, with no countdown left
// over.
#include "WindowMatchScene.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using viewtest::hashLine;
using viewtest::count;
using viewtest::run;

namespace fs = std::filesystem;

bool red(const Color& c) { return c.r > 0.7f && c.g < 0.2f && c.b < 0.2f; }
bool white(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool panel(const Color& c) { return c.r < 0.12f && c.g < 0.12f && c.b < 0.16f; }

TEST(MatchViewScripted, AUserSwipesAtEveryPauseAndTheRunnerPlaysTheSameMatch) {
    testsupport::XvfbDisplay display;
    // A folder of this run's own: other runs of the test may share the machine.
    const fs::path dir = viewtest::FreshFolder("matchday_view_scripted");
    const std::string d = dir.string();
    {
        std::ofstream script(dir / "play.txt");
        script << "on pause after 1.6 swipe @ball @aim 0.3\n"
               << "once pause after 1.5 shot " << d << "/before.png\n"
               << "once pause after 1.8 shot " << d << "/swipe.png\n"
               << "once half-time after 0.5 shot " << d << "/half-time.png\n"
               << "once half-time after 1 key v\n"
               << "once half-time after 1.5 shot " << d << "/statistics.png\n"
               // The view's close button, at its top right.
               << "once half-time after 2 tap 1095 107\n"
               << "once full-time after 0.5 shot " << d << "/full-time.png\n";
    }
    const std::string inputs = (dir / "inputs.txt").string();
    // Seed 15: the first from 7 on whose first pause the camera shows with
    // the dark wall below the stands behind the countdown's box (the box
    // lets the grass show through) and the clock running.
    const std::string view = run(std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 15 --speed 6 --user home --script '" +
                                 d + "/play.txt' --record-inputs '" + inputs + "' --hash");
    ASSERT_FALSE(hashLine(view).empty()) << view;

    // Every pause the display held was answered by its swipe.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(view, m, std::regex(R"(the user's pauses: (\d+) held, (\d+) answered)"))) << view;
    const int held = std::stoi(m[1].str()), answered = std::stoi(m[2].str());
    EXPECT_GT(held, 10);
    EXPECT_EQ(answered, held) << view;
    std::ifstream in(inputs);
    std::stringstream text;
    text << in.rdbuf();
    int lines = 0;
    for (char c : text.str()) lines += c == '\n';
    EXPECT_EQ(lines, answered);

    // The runner plays the same match from the inputs alone; without them
    // (the pauses timed out) it is another match.
    const std::string runner = std::string("'") + ME_MATCH_BINARY + "' --seed 15 --hash --user home";
    EXPECT_EQ(hashLine(run(runner + " --inputs '" + inputs + "'")), hashLine(view));
    EXPECT_NE(hashLine(run(runner)), hashLine(view));

    // At the first pause, seen through the interaction camera: the
    // countdown (its two red bars and the seconds in their box at the top),
    // and the swipe's trail, the white line that
    // was not there a moment before while the display stood still.
    const render::Texture before = testsupport::LoadPng(dir / "before.png");
    const render::Texture swipe = testsupport::LoadPng(dir / "swipe.png");
    ASSERT_EQ(swipe.width(), 1280);
    for (const render::Texture* t : {&before, &swipe}) {
        EXPECT_GT(count(*t, 310, 84, 598, 96, red), 500);
        EXPECT_GT(count(*t, 682, 84, 970, 96, red), 500);
        EXPECT_GT(count(*t, 612, 66, 668, 114, panel), 500);
        EXPECT_GT(count(*t, 612, 66, 668, 114, white), 40);
    }
    int trail = 0;
    for (int y = 130; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Color now = swipe.GetPixel(x, 719 - y);
            if (white(now) && !white(before.GetPixel(x, 719 - y))) ++trail;
        }
    EXPECT_GT(trail, 30);
    // The zone the swipe aims into: a pale film over the grass at the pause,
    // gone once the last pause is over.
    const auto zone = [](const Color& c) {
        return c.g > 0.62f && c.r > 0.42f && c.r < 0.7f && c.b > 0.4f && c.b < 0.7f && c.g > c.r + 0.12f;
    };
    const int zoneAtPause = count(before, 0, 130, 1280, 720, zone);
    EXPECT_GT(zoneAtPause, 20000);
    // The clock stands beside the score while play runs (the panel's right part).
    EXPECT_GT(count(swipe, 205, 20, 312, 52, white), 30);

    // The break: the statistics
    // view opened by its key covers the middle of the screen, with the
    // pitch and its players' heatmaps, and is gone again at full time, closed
    // by its button.
    const render::Texture half = testsupport::LoadPng(dir / "half-time.png");
    const render::Texture stats = testsupport::LoadPng(dir / "statistics.png");
    const render::Texture end = testsupport::LoadPng(dir / "full-time.png");
    EXPECT_LT(count(half, 160, 130, 1120, 640, panel), 20000);
    // The live clock is blank through the break and after the final whistle.
    EXPECT_LT(count(half, 205, 20, 312, 52, white), 5);
    EXPECT_LT(count(end, 205, 20, 312, 52, white), 5);
    EXPECT_GT(count(stats, 160, 130, 1120, 640, panel), 100000);
    EXPECT_GT(count(stats, 420, 175, 940, 565, testsupport::Grass), 50000);
    // The penalty boxes where they are: the side bars (100 px above and
    // below the middle) run from each goal line 82 px in, not past the front.
    // A player's heatmap may lie over part of a bar (which match the window
    // plays depends on when its swipes land), so half of its 70 px will do.
    const auto line = [](const Color& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; };
    for (int y : {267, 470}) {
        EXPECT_GT(count(stats, 425, y, 495, y + 6, line), 35) << y;
        EXPECT_EQ(count(stats, 510, y, 560, y + 6, line), 0) << y;
        EXPECT_GT(count(stats, 865, y, 935, y + 6, line), 35) << y;
        EXPECT_EQ(count(stats, 800, y, 850, y + 6, line), 0) << y;
    }
    EXPECT_LT(count(end, 160, 130, 1120, 640, panel), 20000);
    EXPECT_LT(count(end, 0, 130, 1280, 720, zone), zoneAtPause / 10);
    // No countdown is left standing once the last pause is over.
    EXPECT_LT(count(end, 310, 84, 598, 96, red) + count(end, 682, 84, 970, 96, red), 100);
    fs::remove_all(dir);
}

}  // namespace
