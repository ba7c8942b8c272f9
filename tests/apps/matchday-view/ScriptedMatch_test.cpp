// A user plays the built-in fixture in the window: an input script answers
// each of the home side's interaction pauses with a swipe from the ball
// into the middle of the pause's zone, or at the goal's far post where a
// shot is on, through the same input path a mouse takes. The window's
// frames follow a clock of their own, so that the swipes land in the same
// frames and the same match is played every run. The inputs the engine
// took are recorded, and the headless runner given them plays the same
// match (the same trace hash). Frames of that match are checked as pixels:
// the countdown and the swipe's trail at a pause, the overview panel of a
// pause made with the p key, a goal's cut-scene, the half-time break and
// its half-time screen, the statistics view opened there with its key (and
// closed by its close button), and the full time, with no countdown left
// over.
//
// The match is played at speed level 4 (30 times real time): at the top
// speed (9999 times) the display passes a goal and its celebration within
// one frame, and no cut-scene is seen. A goal of the home side's seen in
// seed 16, as it plays with the away side's pauses left to time out: one
// frame of its celebration written by the window.
#include "WindowMatchScene.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using viewtest::hashLine;
using viewtest::count;
using viewtest::run;

namespace fs = std::filesystem;

bool red(const Color& c) { return c.r > 0.7f && c.g < 0.2f && c.b < 0.2f; }
bool white(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool panel(const Color& c) { return c.r < 0.12f && c.g < 0.12f && c.b < 0.16f; }
bool near(const Color& c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
}
// The match UI's panels' dark blue, its titles' gold, its buttons' green
// and the overview's tab strip.
bool uiPanel(const Color& c) { return c.r < 0.09f && c.g < 0.12f && c.b < 0.16f && c.b >= c.r; }
bool gold(const Color& c) { return c.r > 0.85f && c.g > 0.65f && c.g < 0.85f && c.b < 0.3f; }
bool button(const Color& c) { return near(c, 0.18f, 0.49f, 0.20f); }
bool tab(const Color& c) { return near(c, 0.118f, 0.165f, 0.235f); }

std::string FileText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pixels of `now` below the row y0 (top-left origin) that are white where
// `before` has no white pixel within `reach` pixels: what was drawn anew,
// not a line the camera has moved a little.
int NewWhite(const render::Texture& before, const render::Texture& now, int y0, int reach) {
    const int w = before.width(), h = before.height();
    // Summed counts of the white pixels of `before`, rows from the top.
    std::vector<int> sum(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    const auto at = [&](int x, int y) -> int& { return sum[static_cast<std::size_t>(y * (w + 1) + x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x + 1, y + 1) = (white(before.GetPixel(x, h - 1 - y)) ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
    int n = 0;
    for (int y = y0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!white(now.GetPixel(x, h - 1 - y))) continue;
            const int x0 = std::max(0, x - reach), x1 = std::min(w, x + reach + 1);
            const int ya = std::max(0, y - reach), yb = std::min(h, y + reach + 1);
            if (at(x1, yb) - at(x0, yb) - at(x1, ya) + at(x0, ya) == 0) ++n;
        }
    return n;
}

// Rows along the countdown box's left and right edges where the pixel just
// inside is the box's own dark blue laid at its opacity over the pixel just
// outside, which is brighter: the box is there, whatever shows through it.
int CountdownBoxRows(const render::Texture& t) {
    // The box: 64 x 56 pixels in the middle of the top, 62 to 118 down.
    constexpr float r = 0.05f, g = 0.07f, b = 0.12f, opacity = 0.85f;
    int rows = 0;
    for (int y = 66; y < 114; ++y)
        for (const auto [inside, outside] : {std::array{611, 604}, std::array{668, 675}}) {
            const Color in = t.GetPixel(inside, t.height() - 1 - y);
            const Color out = t.GetPixel(outside, t.height() - 1 - y);
            const auto laid = [&](float behind, float box) { return behind * (1.0f - opacity) + box * opacity; };
            if (std::abs(in.r - laid(out.r, r)) < 0.04f && std::abs(in.g - laid(out.g, g)) < 0.04f &&
                std::abs(in.b - laid(out.b, b)) < 0.04f && out.r + out.g + out.b > in.r + in.g + in.b + 0.3f)
                ++rows;
        }
    return rows;
}

// The scripted match: its seed, its speed level and the swipes, each when
// it goes down (in display seconds after a pause holds) and how long it
// takes (a quicker swipe kicks harder): the pass at a pass pause, the shot
// into the goal mouth at a shot pause and, where that shot was left out
// (the goal off the screen), a pass at the shot pause. Which match the swipes
// play depends on the frames they land in (a pause's camera drifts, and
// the points the swipe reads with it), so a change of the engine's matches
// may take the goal away; a re-pin is a new line here whose scripted match
// has a goal that the display shows with its cut-scene (best the home
// side's: the away side's yellow fills fewer pixels, and its frame stood at
// the edge of the kit check), more than ten pauses of the home side's, and
// a first pause answered 1.6 s in (the frames of the countdown and the
// trail are written round it), at speed level 4 (at 5 the frames of the
// first pause and of the overview show neither):
// docs/match-view.md, "Scripts", tells how the line is found.
struct Scripted {
    int seed, speed;
    double passAfter, passSeconds, shotAfter, shotSeconds, shotAsPassAfter;
};
constexpr Scripted SCRIPTED{7, 4, 2.4, 0.35, 1.6, 0.2, 2.4};

TEST(MatchViewScripted, AUserSwipesAtEveryPauseAndTheRunnerPlaysTheSameMatch) {
    testsupport::XvfbDisplay display;
    // A folder of this run's own: other runs of the test may share the machine.
    const fs::path dir = viewtest::FreshFolder("matchday_view_scripted");
    const std::string d = dir.string();
    {
        std::ofstream script(dir / "play.txt");
        // A pass into the zone, or where a shot is on a shot at the far
        // post; a shot the zone or the screen leaves out is a pass a
        // moment later.
        script << "on pause:pass after " << SCRIPTED.passAfter << " swipe @ball @aim " << SCRIPTED.passSeconds << "\n"
               << "on pause:shot after " << SCRIPTED.shotAfter << " swipe @ball @goal " << SCRIPTED.shotSeconds << "\n"
               << "on pause:shot after " << SCRIPTED.shotAsPassAfter << " swipe @ball @aim 0.3\n"
               << "once pause after 1.5 shot " << d << "/before.png\n"
               << "once pause after 1.8 shot " << d << "/swipe.png\n"
               // A pause is refused while a pause, a cut-scene or a camera
               // change holds the picture: the key is pressed a few times,
               // and every pause it makes is played on a second later.
               << "at 30 key p\nat 45 key p\nat 60 key p\nat 75 key p\n"
               << "once overview after 0.5 shot " << d << "/overview.png\n"
               << "on overview after 1 key p\n"
               << "once half-time after 0.5 shot " << d << "/half-time.png\n"
               << "once half-time after 1 key v\n"
               << "once half-time after 1.5 shot " << d << "/statistics.png\n"
               // The view's close button, at its top right, once the
               // half-time screen has come under it.
               << "once half-time-screen after 0.2 tap 1095 107\n"
               << "once half-time-screen after 0.8 shot " << d << "/half-time-screen.png\n"
               << "once full-time after 0.5 shot " << d << "/full-time.png\n"
               // Half a display second into the first goal's cut-scene on the screen.
               << "once goal-cut-scene after 0.5 shot " << d << "/goal.png\n";
    }
    const std::string inputs = (dir / "inputs.txt").string();
    const std::string view = run(std::string("'") + MATCHDAY_VIEW_BINARY +
                                 "' --seed " + std::to_string(SCRIPTED.seed) + " --speed " + std::to_string(SCRIPTED.speed) +
                                 " --frame-step 0.0333333 --user home --feature PausingMatch --script '" + d +
                                 "/play.txt' --record-inputs '" + inputs + "' --hash");
    ASSERT_FALSE(hashLine(view).empty()) << view;

    // Every pause the display held was answered by its swipe.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(view, m, std::regex(R"(the user's pauses: (\d+) held, (\d+) answered)"))) << view;
    const int held = std::stoi(m[1].str()), answered = std::stoi(m[2].str());
    EXPECT_GT(held, 10);
    EXPECT_EQ(answered, held) << view;
    int lines = 0;
    for (char c : FileText(inputs)) lines += c == '\n';
    EXPECT_EQ(lines, answered);

    // The runner plays the same match from the inputs alone; without them
    // (the pauses timed out) it is another match.
    const std::string runner = std::string("'") + ME_MATCH_BINARY + "' --seed " + std::to_string(SCRIPTED.seed) + " --hash --user home";
    EXPECT_EQ(hashLine(run(runner + " --inputs '" + inputs + "'")), hashLine(view));
    EXPECT_NE(hashLine(run(runner)), hashLine(view));

    // At the first pause, seen through the interaction camera: the
    // countdown (its two red bars, and its box at the top with the seconds
    // in white), and the swipe's trail, the white line that was not there a
    // moment before while the display stood still. The camera still
    // drifts a little at a pause, so a white pixel counts as the trail's
    // only where the frame before had no white within a few pixels.
    const render::Texture before = testsupport::LoadPng(dir / "before.png");
    const render::Texture swipe = testsupport::LoadPng(dir / "swipe.png");
    ASSERT_EQ(swipe.width(), 1280);
    for (const render::Texture* t : {&before, &swipe}) {
        EXPECT_GT(count(*t, 310, 84, 598, 96, red), 500);
        EXPECT_GT(count(*t, 682, 84, 970, 96, red), 500);
        EXPECT_GT(CountdownBoxRows(*t), 60);
        EXPECT_GT(count(*t, 612, 66, 668, 114, white), 40);
    }
    EXPECT_GT(NewWhite(before, swipe, 130, 6), 120);
    // The zone the swipe aims into: a pale film over the grass at the pause,
    // gone once the last pause is over.
    const auto zone = [](const Color& c) {
        return c.g > 0.62f && c.r > 0.42f && c.r < 0.7f && c.b > 0.4f && c.b < 0.7f && c.g > c.r + 0.12f;
    };
    const int zoneAtPause = count(before, 0, 130, 1280, 720, zone);
    EXPECT_GT(zoneAtPause, 20000);

    // The overview panel of a pause made with the p key: its blue with the
    // gold title, the tab strip and the green play button.
    const render::Texture overview = testsupport::LoadPng(dir / "overview.png");
    // The clock stands beside the score once play has run (the panel's
    // right part; the first pause may come before the kick-off, with the
    // clock still blank).
    EXPECT_GT(count(overview, 205, 20, 312, 52, white), 30);
    EXPECT_GT(count(overview, 260, 140, 1020, 580, uiPanel), 120000);
    EXPECT_GT(count(overview, 500, 154, 780, 184, gold), 400);
    EXPECT_GT(count(overview, 290, 250, 990, 290, tab), 4000);
    EXPECT_GT(count(overview, 836, 512, 996, 560, button), 5000);

    // The break: the statistics
    // view opened by its key covers the middle of the screen, with the
    // pitch and its players' heatmaps, and is gone again at full time, closed
    // by its button. The half-time screen follows with its gold title and
    // continue button.
    const render::Texture half = testsupport::LoadPng(dir / "half-time.png");
    const render::Texture stats = testsupport::LoadPng(dir / "statistics.png");
    const render::Texture screen = testsupport::LoadPng(dir / "half-time-screen.png");
    const render::Texture end = testsupport::LoadPng(dir / "full-time.png");
    EXPECT_LT(count(half, 160, 130, 1120, 640, panel), 20000);
    // The live clock is blank through the break and after the final whistle.
    EXPECT_LT(count(half, 205, 20, 312, 52, white), 5);
    EXPECT_LT(count(end, 205, 20, 312, 52, white), 5);
    EXPECT_GT(count(stats, 160, 130, 1120, 640, panel), 100000);
    EXPECT_GT(count(stats, 420, 175, 940, 565, testsupport::Grass), 50000);
    // The penalty boxes where they are: the side bars (100 px above and
    // below the middle) run from each goal line 82 px in, not past the front.
    // A player's heatmap may lie over much of a bar (which match the window
    // plays depends on when its swipes land), so the four bars' 70 px
    // (two rows each) together need only half their length showing.
    const auto line = [](const Color& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; };
    int bars = 0;
    for (int y : {267, 470}) {
        bars += count(stats, 425, y, 495, y + 6, line) + count(stats, 865, y, 935, y + 6, line);
        EXPECT_EQ(count(stats, 510, y, 560, y + 6, line), 0) << y;
        EXPECT_EQ(count(stats, 800, y, 850, y + 6, line), 0) << y;
    }
    EXPECT_GT(bars, 4 * 70);
    EXPECT_GT(count(screen, 300, 210, 980, 420, uiPanel), 60000);
    EXPECT_GT(count(screen, 480, 230, 800, 300, gold), 1500);
    EXPECT_GT(count(screen, 520, 426, 760, 482, button), 9000);
    // A goal's cut-scene, seen through the cut-scene camera, close: the
    // scorers in their shirts stand large in the middle of the picture (the
    // home side's red or the away side's yellow; seen from the match
    // cameras the players are a few pixels tall, a few hundred pixels of
    // either), and the minimap is away with the overlay root while it plays.
    ASSERT_TRUE(fs::exists(dir / "goal.png")) << "no goal's cut-scene was shown";
    const render::Texture goal = testsupport::LoadPng(dir / "goal.png");
    const auto homeKit = [](const Color& c) { return c.r > 0.6f && c.g < 0.25f && c.b < 0.25f; };
    const auto awayKit = [](const Color& c) { return c.r > 0.75f && c.g > 0.65f && c.b < 0.3f; };
    EXPECT_GT(std::max(count(goal, 320, 240, 960, 640, homeKit), count(goal, 320, 240, 960, 640, awayKit)), 4000);
    const auto minimapGrass = [](const Color& c) { return near(c, 0.18f, 0.49f, 0.2f); };
    EXPECT_GT(count(before, 1032, 552, 1256, 696, minimapGrass), 10000);
    EXPECT_LT(count(goal, 1032, 552, 1256, 696, minimapGrass), 1000);
    EXPECT_LT(count(end, 160, 130, 1120, 640, panel), 20000);
    EXPECT_LT(count(end, 0, 130, 1280, 720, zone), zoneAtPause / 10);
    // No countdown is left standing once the last pause is over.
    EXPECT_LT(count(end, 310, 84, 598, 96, red) + count(end, 682, 84, 970, 96, red), 100);
    fs::remove_all(dir);
}

TEST(MatchViewScripted, TheHomeSidesGoalOfSixteenShowsItsCelebrationInTheWindow) {
    testsupport::XvfbDisplay display;
    const fs::path dir = viewtest::FreshFolder("matchday_view_goal");
    // Nobody answers the away side's pauses: the home side scores at 70:21
    // (202.7 s of display time; 34:29 and 90.2 s before a fall was cut where
    // it ends and sideways speeds were braked hard), and 209.5 s of display
    // time is into its celebration (the frames follow a clock of their own,
    // so the moment is the same every run). Seed 7's goal moved away since
    // the runs that end moving and the long kick's touch are mended.
    const std::string view = run(std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 16 --user away --from 209.5 --frames 1 --png '" +
                                 dir.string() + "'");
    ASSERT_NE(view.find("1 frames shown"), std::string::npos) << view;
    EXPECT_NE(FileText(dir / "frames.json").find(R"("seenThrough": "cutscene")"), std::string::npos);
    // Seen through the cut-scene camera, close: the scorers in their red
    // shirts and socks fill the middle of the picture (seen from the match
    // cameras the players are a few pixels tall).
    const render::Texture frame = testsupport::LoadPng(dir / "frame_0001.png");
    ASSERT_EQ(frame.width(), 1280);
    const auto kit = [](const Color& c) { return c.r > 0.6f && c.g < 0.25f && c.b < 0.25f; };
    EXPECT_GT(count(frame, 320, 240, 960, 640, kit), 15000);
    fs::remove_all(dir);
}

}  // namespace
