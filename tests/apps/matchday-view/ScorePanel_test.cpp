// The window's score panel and a goal: seed 7, the away side's pauses left
// to time out, has a home goal at 181.4 s of display time (66:14 on the
// match clock). The panel is read as pixels in a frame a moment before the
// goal and one just after the display reaches it: its two digits are cut
// out of the panel's bright text (the words of "RIV 0 - 0 HAR" stand apart
// by a space, the font's digits are of one width), and the home digit must
// have turned from the same glyph as the away side's 0 into a thinner one,
// while the away digit stays as it was. The engine's statistics take a
// goal in once generation has gone a minute past it, which here is half a
// minute of display after the goal: a panel fed from them stayed at 0 - 0.
#include "WindowMatchScene.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The panel: 300 x 40 pixels, 16 from the window's top-left corner.
constexpr int PANEL_X0 = 16, PANEL_Y0 = 16, PANEL_X1 = 316, PANEL_Y1 = 56;

bool bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

// A word of the panel's text: the columns it spans.
struct Word {
    int x0 = 0, x1 = 0;
};

// The panel text's words from left to right: runs of columns with a bright
// pixel, a word ending where at least `gap` empty columns follow.
std::vector<Word> PanelWords(const render::Texture& t, int gap = 5) {
    std::vector<Word> words;
    int empty = gap;
    for (int x = PANEL_X0; x < PANEL_X1; ++x) {
        if (viewtest::count(t, x, PANEL_Y0, x + 1, PANEL_Y1, bright) == 0) {
            ++empty;
            continue;
        }
        if (empty >= gap) words.push_back({x, x + 1});
        words.back().x1 = x + 1;
        empty = 0;
    }
    return words;
}

// Pixels where one word's glyphs and another's differ (bright in one, not in
// the other), laid over each other at their left edges.
int Differing(const render::Texture& a, const Word& wa, const render::Texture& b, const Word& wb) {
    int n = 0;
    const int width = std::max(wa.x1 - wa.x0, wb.x1 - wb.x0);
    for (int y = PANEL_Y0; y < PANEL_Y1; ++y)
        for (int dx = 0; dx < width; ++dx)
            n += bright(a.GetPixel(wa.x0 + dx, a.height() - 1 - y)) != bright(b.GetPixel(wb.x0 + dx, b.height() - 1 - y));
    return n;
}

// A word's bright pixels.
int Pixels(const render::Texture& t, const Word& w) { return viewtest::count(t, w.x0, PANEL_Y0, w.x1, PANEL_Y1, bright); }

std::string FileText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PanelFrame {
    render::Texture picture{1, 1};
    std::string log;  // frames.json
};

PanelFrame FrameAt(const fs::path& dir, const std::string& from) {
    const fs::path out = dir / from;
    const std::string view = viewtest::run(std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 7 --user away --from " +
                                           from + " --frames 1 --png '" + out.string() + "'");
    EXPECT_NE(view.find("1 frames shown"), std::string::npos) << view;
    PanelFrame f;
    if (fs::exists(out / "frame_0001.png")) f.picture = testsupport::LoadPng(out / "frame_0001.png");
    f.log = FileText(out / "frames.json");
    return f;
}

TEST(MatchViewScorePanel, TheHomeGoalOfSevenCountsOnThePanelAsTheDisplayReachesIt) {
    testsupport::XvfbDisplay display;
    const fs::path dir = viewtest::FreshFolder("matchday_view_score_panel");
    const PanelFrame before = FrameAt(dir, "180");
    const PanelFrame after = FrameAt(dir, "182");
    ASSERT_EQ(before.picture.width(), 1280);
    ASSERT_EQ(after.picture.width(), 1280);
    // What the panel was given, as the window logs it.
    EXPECT_NE(before.log.find("RIV 0 - 0 HAR"), std::string::npos);
    EXPECT_NE(after.log.find("RIV 1 - 0 HAR"), std::string::npos);

    // "RIV", the home digit, "-", the away digit, "HAR" (and the clock, when shown).
    const std::vector<Word> was = PanelWords(before.picture);
    const std::vector<Word> now = PanelWords(after.picture);
    ASSERT_GE(was.size(), 5u);
    ASSERT_GE(now.size(), 5u);
    const render::Texture& b = before.picture;
    const render::Texture& a = after.picture;
    // Before the goal both digits are the same 0 (a pixel or two apart at
    // their edges, where the glyphs fall between pixels).
    EXPECT_LT(Differing(b, was[1], b, was[3]), 30);
    // After it the home digit is another glyph, thinner than the away 0,
    // which stands as it was, as do the names before it.
    EXPECT_GT(Differing(b, was[1], a, now[1]), 70);
    EXPECT_LT(Pixels(a, now[1]) * 100, Pixels(a, now[3]) * 85);
    EXPECT_LT(Differing(b, was[3], a, now[3]), 30);
    EXPECT_LT(Differing(b, was[0], a, now[0]), 30);
    fs::remove_all(dir);
}

}  // namespace
