// The commentary bar and the assistant panel in a played match in the
// window: with the two match-day features on, the bar shows its lines along
// the bottom edge on the concerned side's colours once the overview is
// shown at real speed, and the assistant panel's title and grey buttons
// stand in the top-right corner; read back as pixels from the frames the
// program writes. Asking for the lines never changes the match: the window
// plays the runner's trace.
#include "WindowMatchScene.h"
#include "ControlledMatch.h"
#include "match/assistant/AssistantManagerText.h"
#include "match/day/MatchdayFeatures.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

using viewtest::hashLine;
// Only the programs' printed results matter here.
std::string run(const std::string& command) { return viewtest::run(command, viewtest::ErrorOutput::Dropped); }

// A pixel counted from the top-left corner.
Color at(const render::Texture& t, int x, int yFromTop) { return t.GetPixel(x, t.height() - 1 - yFromTop); }
Color colour(const nlohmann::json& c) { return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1}; }
bool near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The share of the bar's pixels in the colour, and how many are within a
// closer tolerance of another.
struct BarPixels {
    float share = 0;
    int other = 0;
};
BarPixels barPixels(const render::Texture& f, const nlohmann::json& bounds, const Color& bg, const Color& text) {
    const int x0 = bounds[0].get<int>(), y0 = bounds[1].get<int>();
    const int w = bounds[2].get<int>(), h = bounds[3].get<int>();
    int total = 0, matching = 0;
    BarPixels p;
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        for (int x = x0 + 1; x < x0 + w - 1; ++x) {
            const Color c = at(f, x, y);
            ++total;
            // The background at its alpha of 0.85 over the picture.
            if (near(c, bg, 0.17f)) ++matching;
            if (near(c, text, 0.2f) && !near(text, bg, 0.4f)) ++p.other;
        }
    p.share = static_cast<float>(matching) / static_cast<float>(total);
    return p;
}

}  // namespace

TEST(MatchViewCommentary, TheBarShowsTheLinesAndTheAssistantPanelStandsInTheCorner) {
    // Seed 1: the first whose eight seconds from 40 s show two lines (since
    // a fall is cut where it ends and sideways speeds are braked hard; before, seed 45).
    const fs::path folder = fs::temp_directory_path() / ("matchday_view_commentary_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        testsupport::XvfbDisplay display;
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string command = std::string("'") + MATCHDAY_VIEW_BINARY +
                                    "' --seed 1 --from 40 --frames 240 --stats --feature Commentery "
                                    "--feature AssistantManager --png '" +
                                    folder.string() + "' > '" + folder.string() + ".log' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "see " << folder.string() << ".log";
    }
    std::ifstream in(folder / "frames.json");
    const nlohmann::json frames = nlohmann::json::parse(in)["frames"];
    ASSERT_EQ(frames.size(), 240u);

    std::set<std::string> lines;
    int hidden = 0, shown = 0, hiddenLines = 0;
    for (const nlohmann::json& frame : frames) {
        SCOPED_TRACE(frame["file"].get<std::string>());
        const nlohmann::json& bar = frame["commentary"];
        const std::string text = bar["text"];
        // The panel, with no advice yet: its title, no card.
        ASSERT_TRUE(frame["assistant"].is_object());
        EXPECT_EQ(frame["assistant"]["header"], "Assistant Manager");
        EXPECT_FALSE(frame["assistant"]["card"].get<bool>());
        // No key ever shows as itself.
        EXPECT_EQ(text.find("###"), std::string::npos);
        EXPECT_EQ(text.find("comm-"), std::string::npos);
        if (frame["time"].get<float>() < 40.05f || (text.empty() && bar["alpha"] == 0.0f)) {
            // Before the first line the bar is hidden: its place shows the match.
            if (bar["alpha"] != 0.0f) continue;
            const render::Texture f = testsupport::LoadPng(folder / frame["file"].get<std::string>());
            EXPECT_LT(barPixels(f, bar["bounds"], colour(bar["background"]), colour(bar["colour"])).share, 0.3f);
            ++hidden;
            continue;
        }
        // A line on the bar shows it: none is set on a hidden bar.
        if (bar["alpha"] == 0.0f && !bar["flashing"].get<bool>()) ++hiddenLines;
        if (bar["alpha"] != 1.0f || text.empty() || bar["flashing"].get<bool>()) continue;
        lines.insert(text);
        if (shown++ % 20 != 0) continue;
        const render::Texture f = testsupport::LoadPng(folder / frame["file"].get<std::string>());
        const BarPixels p = barPixels(f, bar["bounds"], colour(bar["background"]), colour(bar["colour"]));
        EXPECT_GT(p.share, 0.6f) << text;  // the side's colour fills the bar
        EXPECT_GT(p.other, 40) << text;    // and the line's glyphs stand on it
    }
    // (The bar follows the match from its start: a frame from 40 s on may
    // find it hidden between two lines, or never; each such frame's place
    // showed the match, checked above.)
    EXPECT_EQ(hiddenLines, 0) << hidden << " frames with the bar hidden and no line";
    EXPECT_GT(shown, 20);
    EXPECT_GE(lines.size(), 2u);

    // The assistant panel in the last frame: its dark title row, the
    // title's glyphs and the two grey navigation buttons.
    const render::Texture f = testsupport::LoadPng(folder / frames.back()["file"].get<std::string>());
    // The plate at its alpha of 0.85 over the stands.
    const Color plate = at(f, 1115, 50);
    EXPECT_TRUE(plate.r < 0.2f && plate.g < 0.21f && plate.b < 0.26f) << plate.r << " " << plate.g << " " << plate.b;
    int title = 0;
    for (int y = 20; y < 52; ++y)
        for (int x = 896; x < 1100; ++x) {
            const Color c = at(f, x, y);
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++title;
        }
    EXPECT_GT(title, 60);
    for (int x : {1137, 1225}) {
        const Color grey = at(f, x, 28);
        EXPECT_TRUE(std::fabs(grey.r - grey.g) < 0.06f && std::fabs(grey.g - grey.b) < 0.06f && grey.r > 0.2f &&
                    grey.r < 0.45f)
            << x << ": " << grey.r << " " << grey.g << " " << grey.b;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove(folder.string() + ".log", ignored);
}

TEST(MatchViewCommentary, AskingForTheLinesLeavesTheRunnersTrace) {
    testsupport::XvfbDisplay display;
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const std::string view = run(std::string("'") + MATCHDAY_VIEW_BINARY +
                                 "' --seed 7 --user none --speed 6 --feature Commentery --feature AssistantManager --hash");
    const std::string runner = run(std::string("'") + ME_MATCH_BINARY + "' --seed 7 --hash");
    ASSERT_FALSE(hashLine(runner).empty()) << runner;
    EXPECT_EQ(hashLine(view), hashLine(runner)) << view;
}

// The assistant manager hears the start of a match in the window only while
// its feature is on: its phrase lists are loaded then, and left alone
// otherwise.
TEST(MatchViewAssistantStart, TheAssistantHearsTheMatchStartOnlyWithItsFeature) {
    auto clock = std::make_shared<ManualClock>();
    for (const bool featured : {false, true}) {
        FrameLoop::Instance().Reset(clock);
        // A test runs in a process of its own: the feature is off until added.
        if (featured) MatchdayFeatures::Instance().AddFeature(MatchdayFeature::AssistantManager);
        AssistantManagerText::Cleanup();
        ASSERT_EQ(AssistantManagerText::EvenlyMatchedTeams, nullptr);
        {
            matchview::ControlledMatchOptions play;
            play.seed = 7;
            play.dataFolder = TEST_DATA_DIR;
            play.holdAtUserPauses = false;
            matchview::ControlledMatch match(play);
            ASSERT_TRUE(match.controller().started());
            if (featured) {
                ASSERT_NE(AssistantManagerText::EvenlyMatchedTeams, nullptr);
                EXPECT_FALSE(AssistantManagerText::EvenlyMatchedTeams->empty());
            } else {
                EXPECT_EQ(AssistantManagerText::EvenlyMatchedTeams, nullptr);
            }
        }
        FrameLoop::Instance().Reset();
    }
    AssistantManagerText::InitTranslations();
}
