// The match UI in the window, as a user meets it in a played match: seed 7
// with the home side's pauses answered by swipes, the match paused with
// the p key (the overview panel's play button) a few times, the overview
// panel's tabs opened one after another at the first pause, and the
// half-time break held on its screen. The frames are checked as pixels:
// the half-time screen over the dimmed pitch with the score and its
// continue button, the overview panel with its title, tab strip, play
// button and the overview tab's statistic bars, the latest-scores tab's
// score line, the settings tab's rows, the statistics tab's view, and the
// minimap with both sides' markers. The recorded inputs give the runner
// the same trace hash, so the UI changed nothing of the match.
#include "WindowMatchScene.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using viewtest::hashLine;
using viewtest::count;
using viewtest::run;

namespace fs = std::filesystem;

bool near(const Color& c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
}
// The panels' dark blue, the titles' gold, the buttons' green.
bool panel(const Color& c) { return c.r < 0.09f && c.g < 0.12f && c.b < 0.16f && c.b >= c.r; }
bool gold(const Color& c) { return c.r > 0.85f && c.g > 0.65f && c.g < 0.85f && c.b < 0.3f; }
bool button(const Color& c) { return near(c, 0.18f, 0.49f, 0.20f); }
bool white(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool tab(const Color& c) { return near(c, 0.118f, 0.165f, 0.235f); }

TEST(MatchUIScreens, TheHalfTimeScreenTheOverviewAndTheMinimapShowInAPlayedMatch) {
    testsupport::XvfbDisplay display;
    const fs::path dir = viewtest::FreshFolder("matchday_view_ui");
    const std::string d = dir.string();
    {
        std::ofstream script(dir / "play.txt");
        script << "on pause after 1.6 swipe @ball @aim 0.3\n"
               << "once half-time-screen after 0.5 shot " << d << "/half-time-screen.png\n"
               // A pause is refused while a pause, a cut-scene or a camera
               // change holds the picture: the key is pressed twice, and
               // every pause it makes is played on a second later. From
               // 60 s: since the runs that end moving and the long kick's
               // touch are mended, a pause at 30 or 45 s comes before the
               // overview's possession bar has its first spell.
               << "at 60 key p\nat 75 key p\n"
               << "once overview after 0.5 shot " << d << "/overview.png\n"
               // The tab buttons: latest scores, settings, statistics, each
               // pointed at, pressed and let go in frames of their own (the
               // first one twice: a swipe of a pause just before may still
               // hold the pointer; a second press keeps its tab open).
               << "once overview after 0.7 move 452 270\n"
               << "once overview after 0.8 down 452 270\n"
               << "once overview after 0.9 up 452 270\n"
               << "once overview after 1.0 tap 452 270\n"
               << "once overview after 1.3 shot " << d << "/latest-scores.png\n"
               << "once overview after 1.5 move 828 270\n"
               << "once overview after 1.6 down 828 270\n"
               << "once overview after 1.7 up 828 270\n"
               << "once overview after 2.1 shot " << d << "/settings.png\n"
               << "once overview after 2.3 move 640 270\n"
               << "once overview after 2.4 down 640 270\n"
               << "once overview after 2.5 up 640 270\n"
               << "once overview after 2.9 shot " << d << "/statistics-tab.png\n"
               << "on overview after 3.3 key p\n"
               << "once full-time after 0.5 shot " << d << "/full-time.png\n";
    }
    const std::string inputs = (dir / "inputs.txt").string();
    const std::string view = run(std::string("'") + MATCHDAY_VIEW_BINARY +
                                 "' --seed 7 --speed 6 --frame-step 0.0333333 --user home --feature PausingMatch --feature LiveTable --feature Settings --script '" + d +
                                 "/play.txt' --record-inputs '" + inputs + "' --hash");
    ASSERT_FALSE(hashLine(view).empty()) << view;
    EXPECT_NE(view.find("pause\n"), std::string::npos) << view;
    const std::string runner = std::string("'") + ME_MATCH_BINARY + "' --seed 7 --hash --user home";
    EXPECT_EQ(hashLine(run(runner + " --inputs '" + inputs + "'")), hashLine(view));

    // The break: the screen in the middle, its gold title, the score line
    // in white and the green continue button; the pitch around it dimmed
    // (no bright grass left); the overlay root, minimap and all, is away
    // while the half-time cut-scene plays.
    const render::Texture half = testsupport::LoadPng(dir / "half-time-screen.png");
    ASSERT_EQ(half.width(), 1280);
    EXPECT_GT(count(half, 300, 210, 980, 420, panel), 60000);
    EXPECT_GT(count(half, 480, 230, 800, 300, gold), 1500);
    EXPECT_GT(count(half, 380, 320, 900, 370, white), 1500);
    EXPECT_GT(count(half, 520, 426, 760, 482, button), 9000);
    EXPECT_GT(count(half, 540, 436, 740, 472, white), 500);
    const auto brightGrass = [](const Color& c) { return c.g > 0.5f && c.r < 0.4f && c.b < 0.4f; };
    EXPECT_LT(count(half, 0, 520, 300, 720, brightGrass), 500);

    // The overview panel of a pause: gold title, the tab strip's buttons,
    // the play button, over the picture of the paused match (the panel's
    // blue is what its title, tabs, bars and texts leave of it).
    const render::Texture overview = testsupport::LoadPng(dir / "overview.png");
    EXPECT_GT(count(overview, 260, 140, 1020, 580, panel), 120000);
    EXPECT_GT(count(overview, 500, 154, 780, 184, gold), 400);
    EXPECT_GT(count(overview, 290, 250, 990, 290, tab), 4000);
    EXPECT_GT(count(overview, 836, 512, 996, 560, button), 5000);

    // The overview tab, open first: its statistic bars in the column in
    // the middle, the names and values in light text, the halves in the
    // sides' kit colours (red, yellow).
    const auto light = [](const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; };
    const auto red = [](const Color& c) { return c.r > 0.6f && c.g < 0.25f && c.b < 0.25f; };
    const auto yellow = [](const Color& c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.3f; };
    const auto kit = [&](const Color& c) { return red(c) || yellow(c); };
    EXPECT_GT(count(overview, 480, 296, 800, 490, light), 600);
    EXPECT_GT(count(overview, 480, 296, 800, 490, kit), 1500);

    // The latest-scores tab: its gold title, then this match's score line
    // in white on its row.
    const render::Texture latest = testsupport::LoadPng(dir / "latest-scores.png");
    EXPECT_GT(count(latest, 500, 302, 780, 334, gold), 120);
    EXPECT_GT(count(latest, 284, 344, 996, 384, tab), 15000);
    EXPECT_GT(count(latest, 284, 344, 996, 384, white), 1500);
    EXPECT_LT(count(latest, 480, 400, 800, 490, kit), 100);  // the overview tab is closed

    // The settings tab: a row a setting, the titles on the left, the grey
    // choice buttons with their labels beside them.
    const render::Texture settings = testsupport::LoadPng(dir / "settings.png");
    const auto grey = [](const Color& c) { return near(c, 0.337f, 0.337f, 0.337f); };
    const auto pale = [](const Color& c) { return c.r > 0.5f && c.g > 0.55f && c.b > 0.6f; };
    EXPECT_GT(count(settings, 284, 290, 500, 500, pale), 600);
    EXPECT_GT(count(settings, 500, 290, 1000, 500, grey), 20000);
    EXPECT_GT(count(settings, 500, 290, 1000, 500, white), 800);

    // The statistics tab: the statistics view over the panel, its pitch
    // where the overview tab's bars stood on the dark panel.
    const render::Texture statistics = testsupport::LoadPng(dir / "statistics-tab.png");
    EXPECT_GT(count(statistics, 480, 296, 800, 490, testsupport::Grass), 30000);

    // The minimap while play runs: its grass with markers of both sides'
    // kit colours on it (at full time the players are walking off; the
    // overview's frame has them all on the pitch).
    EXPECT_GT(count(overview, 1034, 552, 1254, 694, testsupport::Grass), 20000);
    EXPECT_GT(count(overview, 1034, 552, 1254, 694, red), 100);
    EXPECT_GT(count(overview, 1034, 552, 1254, 694, yellow), 100);
    fs::remove_all(dir);
}

}  // namespace
