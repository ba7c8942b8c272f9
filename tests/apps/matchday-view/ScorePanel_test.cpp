// The window's score panel and a goal: seed 16, the away side's pauses left
// to time out, has a home goal at 202.7 s of display time (70:21 on the
// match clock; at 90.2 s, 34:29, before a fall was cut where it ends and
// sideways speeds were braked hard; seed 7's goal moved away since the runs
// that end moving and the long kick's touch are mended). The panel is read as pixels in a frame a moment before the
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
#include "support/ScorePanelPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using scorepanel::Differing;
using scorepanel::PanelWords;
using scorepanel::Pixels;
using scorepanel::Word;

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
    const std::string view = viewtest::run(std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 16 --user away --from " +
                                           from + " --frames 1 --png '" + out.string() + "'");
    EXPECT_NE(view.find("1 frames shown"), std::string::npos) << view;
    PanelFrame f;
    if (fs::exists(out / "frame_0001.png")) f.picture = testsupport::LoadPng(out / "frame_0001.png");
    f.log = FileText(out / "frames.json");
    return f;
}

TEST(MatchViewScorePanel, TheHomeGoalOfSixteenCountsOnThePanelAsTheDisplayReachesIt) {
    testsupport::XvfbDisplay display;
    const fs::path dir = viewtest::FreshFolder("matchday_view_score_panel");
    const PanelFrame before = FrameAt(dir, "201.5");
    const PanelFrame after = FrameAt(dir, "203.5");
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
