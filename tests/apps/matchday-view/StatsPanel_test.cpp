// The match window with --stats: the statistics overview and the mini view
// are drawn over the match, read back from the frames it writes.
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
// A pixel counted from the top-left corner, as the layout below is told.
Color at(const render::Texture& t, int x, int yFromTop) { return t.GetPixel(x, t.height() - 1 - yFromTop); }
bool panel(const Color& c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.15f; }
}  // namespace

TEST(MatchViewStats, OverviewAndMiniViewAreDrawnOverTheMatch) {
    const fs::path folder = fs::temp_directory_path() / ("matchday_view_stats_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        testsupport::XvfbDisplay display;
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string command = std::string("'") + MATCHDAY_VIEW_BINARY +
                                    "' --seed 7 --frames 2 --stats --png '" + folder.string() + "' > '" +
                                    folder.string() + ".log' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    const render::Texture f = testsupport::LoadPng(folder / "frame_0002.png");
    ASSERT_EQ(f.width(), 1280);
    // The overview: 960 x 560 in the middle, its pitch 520 x 390 a little right of centre.
    EXPECT_TRUE(panel(at(f, 170, 620)));
    EXPECT_TRUE(panel(at(f, 1110, 300)));
    EXPECT_TRUE(testsupport::Grass(at(f, 520, 230)));
    EXPECT_TRUE(testsupport::Grass(at(f, 860, 500)));
    // The mini view: 208 x 156 in the lower-right corner.
    EXPECT_TRUE(testsupport::Grass(at(f, 1100, 640)));
    EXPECT_TRUE(testsupport::Grass(at(f, 1240, 580)));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove(folder.string() + ".log", ignored);
}
