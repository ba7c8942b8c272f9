// The tactics screen's tutorial in the game, against a real backend on
// loopback, in a window under a virtual X server: a returning user at the
// landing screen goes to the tactics screen by the bottom bar, and the top
// bar's tooltip shows the screen's tutorial; its five pages frame their
// targets where they stand on the real screen (the pitch, the bench, the
// formation button, auto-pick and the play button) and "next" turns them.
#include "support/BackendProcess.h"
#include "support/GameProgram.h"
#include "support/XvfbDisplay.h"

#include "platform/TranslationTable.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gametest;

// In the 1280 x 720 window: the bottom bar's "TACTICS", the top bar's
// tooltip "?", and the tutorial popup's "next" where a page's popup stands
// (top right, top left, bottom right, middle).
constexpr const char* TACTICS = "640 683";
constexpr const char* TOOLTIP = "1183 43";
constexpr const char* NEXT_TOP_RIGHT = "1140 270";
constexpr const char* NEXT_TOP_LEFT = "487 270";
constexpr const char* NEXT_BOTTOM_RIGHT = "1140 670";
constexpr const char* NEXT_MIDDLE_CENTRE = "813 470";

std::string tap(const char* at) { return std::string("tap ") + at; }

}  // namespace

TEST(ClubTacticsTutorial, TheTooltipOnTheTacticsScreenWalksItsFivePagesOverTheirTargets) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("club_tactics_tutorial");
    {
        // Headless through club creation and the first pack; the next start
        // of the same app data is at the landing screen.
        const auto script = WriteScript(dir, "new.txt", NewUserUpToTheMatchDay(40));
        GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                      (dir / "app").string(), "--script", script.string(), "--headless"},
                     dir / "new.out");
        ASSERT_EQ(game.waitExit(), 0) << game.output();
        ASSERT_TRUE(game.waitShown("PreMatchScreen", std::chrono::seconds(1))) << game.output();
    }
    const std::string out = PlayInWindow(
        backend, dir,
        "once screen:LandingScreen after 0.8 " + tap(TACTICS) + "\n"
        "once screen:TacticsScreen after 1.5 " + tap(TOOLTIP) + "\n"
        "once modal:TutorialHolderModal after 0.6 shot page-1.png\n"
        "once modal:TutorialHolderModal after 0.8 " + tap(NEXT_TOP_RIGHT) + "\n"
        "once modal:TutorialHolderModal after 1.3 shot page-2.png\n"
        "once modal:TutorialHolderModal after 1.5 " + tap(NEXT_TOP_LEFT) + "\n"
        "once modal:TutorialHolderModal after 2.0 shot page-3.png\n"
        "once modal:TutorialHolderModal after 2.2 " + tap(NEXT_BOTTOM_RIGHT) + "\n"
        "once modal:TutorialHolderModal after 2.7 shot page-4.png\n"
        "once modal:TutorialHolderModal after 2.9 " + tap(NEXT_BOTTOM_RIGHT) + "\n"
        "once modal:TutorialHolderModal after 3.4 shot page-5.png\n"
        "once modal:TutorialHolderModal after 3.6 " + tap(NEXT_MIDDLE_CENTRE) + "\n"
        "once modal:TutorialHolderModal after 4.2 shot after.png\n"
        "once modal:TutorialHolderModal after 4.5 quit\nat 40 quit\n");
    EXPECT_EQ(Shown(out), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "TacticsScreen",
                                                     "TutorialHolderModal"}))
        << out;
    EXPECT_EQ(out.find("is not on show"), std::string::npos) << out;

    // Each page frames its target in gold where the target stands: a run of
    // frame pixels across the target's left edge (x from, x to, at y), and
    // none there once the tutorial is closed.
    struct Edge {
        const char* shot;
        int x0, x1, y;
    };
    const Edge edges[] = {
        {"page-1.png", 270, 290, 450},  // the pitch
        {"page-2.png", 930, 950, 400},  // the bench
        {"page-3.png", 15, 35, 146},    // the formation button
        {"page-4.png", 15, 35, 226},    // auto-pick
        {"page-5.png", 15, 35, 573},    // the play button
    };
    auto gold = [](const Color& c) { return Near(c, 0.95f, 0.78f, 0.2f); };
    auto framed = [&](const render::Texture& t, const Edge& e) {
        int n = 0;
        for (int x = e.x0; x < e.x1; ++x) n += gold(t.GetPixel(x, 719 - e.y));
        return n;
    };
    const render::Texture after = LoadPng(dir / "after.png");
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        const render::Texture page = LoadPng(dir / edges[i].shot);
        EXPECT_GE(framed(page, edges[i]), 2) << edges[i].shot;
        // Only the page's own target is framed.
        for (std::size_t j = 0; j < std::size(edges); ++j)
            if (j != i && !(i == 0 && j == 1) && !(i == 1 && j == 0)) {
                EXPECT_EQ(framed(page, edges[j]), 0) << edges[i].shot << " frames the target of " << edges[j].shot;
            }
        EXPECT_EQ(framed(after, edges[i]), 0) << "closed, yet " << edges[i].shot << "'s frame stays";
        // The page's text is drawn.
        int white = 0;
        for (int y = 100; y < 620; y += 2)
            for (int x = 0; x < 1280; x += 2) {
                const Color c = page.GetPixel(x, 719 - y);
                white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
        EXPECT_GT(white, 150) << edges[i].shot;
    }
    // Each page's text has its translation (none would show the key itself).
    const std::optional<TranslationTable> texts = TranslationTable::Load(TEST_DATA_DIR, "en_EN");
    ASSERT_TRUE(texts);
    for (const char* key : {"gvx-tut-tactics-lineup", "gvx-tut-tactics-subs", "gvx-tut-tactics-formation",
                            "gvx-tut-tactics-autopick", "gvx-tut-tactics-playmatch"})
        EXPECT_TRUE(texts->Find(key)) << key;
}
