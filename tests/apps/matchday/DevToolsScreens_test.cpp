// The game's developer tools as a developer reaches them (developer builds
// only): the game started against a real backend in a window under a
// virtual X server, a tool opened by its key over the onboarding screen and
// driven by scripted taps (on the widgets its Dear ImGui window names, as
// @memory.Refresh), keys and typed text, and checked as pixels of the
// screenshots it asked for (window pixels from the top left).
#if MATCHDAY_DEVELOPER_TOOLS
#include "support/BackendProcess.h"
#include "support/GameProgram.h"

#include "platform/SqlitePreferenceStore.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gametest;

// A screenshot with its pixels read from the top left.
struct Picture {
    render::Texture texture;
    explicit Picture(const fs::path& file) : texture(LoadPng(file)) {}
    Color at(int x, int yTop) const { return texture.GetPixel(x, texture.height() - 1 - yTop); }
    // Pixels of a rectangle that pass the test.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(const Color&)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(at(x, y))) ++n;
        return n;
    }
    // The width from the leftmost to the rightmost pixel of a rectangle that passes the test (0: none).
    int extent(int x0, int y0, int x1, int y1, const std::function<bool(const Color&)>& test) const {
        int left = x1, right = x0 - 1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(at(x, y))) left = std::min(left, x), right = std::max(right, x);
        return right >= left ? right - left + 1 : 0;
    }
};

bool bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }
bool yellow(const Color& c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.4f; }
// The tools' windows' colours: a title bar (of the window in front, or of
// one behind it), the opaque background, a button, a text field, a tick.
bool titleBar(const Color& c) { return Near(c, 0.16f, 0.29f, 0.48f) || Near(c, 0.04f, 0.04f, 0.04f); }
bool windowBackground(const Color& c) { return Near(c, 0.06f, 0.06f, 0.06f); }
bool button(const Color& c) { return Near(c, 0.14f, 0.27f, 0.43f); }
bool field(const Color& c) { return Near(c, 0.11f, 0.18f, 0.29f); }
bool tick(const Color& c) { return Near(c, 0.26f, 0.59f, 0.98f); }
// The tuning editor's section headers: the first one's top, and the step between them.
constexpr int SECTION_Y = 36, SECTION_STEP = 38;

// F2 opens the memory viewer, a window over the whole game; "GameObject"
// then "Refresh", tapped in two frames one after the other, list the scene
// objects (one batch: the header reads all found, the list fills), and "Options" shows the five memory switches in
// a window of their own, the lowest graphics quality on; a tap switches
// the simple player visuals on. Below the buttons the memory statistics
// show the allocator's totals; "Stats" hides them.
TEST(DevToolsScreens, TheMemoryViewerListsTheSceneObjectsAndItsOptionsSwitch) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_memory");
    const std::string out = PlayInWindow(backend, dir,
                                         "once screen:TemporaryOnboardingScreen after 0.5 key F2\n"
                                         "once modal:MemoryViewerModal after 0.3 shot empty.png\n"
                                         "once modal:MemoryViewerModal after 0.5 tap @memory.BGameObject\n"
                                         "once modal:MemoryViewerModal after 0.5 tap @memory.Refresh\n"
                                         "once modal:MemoryViewerModal after 2.0 shot listed.png\n"
                                         "once modal:MemoryViewerModal after 2.2 tap @memory.memoryOptionsButton\n"
                                         "once modal:MemoryViewerModal after 2.5 tap @memory.option0\n"
                                         "once modal:MemoryViewerModal after 2.8 shot options.png\n"
                                         "once modal:MemoryViewerModal after 3.0 tap @memory.hide\n"
                                         "once modal:MemoryViewerModal after 3.3 shot hidden.png\n"
                                         "once modal:MemoryViewerModal after 3.5 quit\n"
                                         "at 40 quit\n");
    ASSERT_NE(out.find("shown MemoryViewerModal"), std::string::npos) << out;
    EXPECT_EQ(out.find("no point @"), std::string::npos) << out;
    const Picture empty(dir / "empty.png"), listed(dir / "listed.png"), options(dir / "options.png"),
        hidden(dir / "hidden.png");
    // The window over the whole game: its title bar along the top, its
    // background at the edges, the buttons down the left.
    EXPECT_TRUE(titleBar(empty.at(640, 10))) << "the title bar";
    EXPECT_TRUE(windowBackground(empty.at(8, 710)));
    EXPECT_TRUE(windowBackground(empty.at(1270, 400)));
    EXPECT_TRUE(button(empty.at(24, 104))) << "Refresh";
    EXPECT_TRUE(button(empty.at(204, 304))) << "Total sizes";
    // Before the analysis the object view is empty; after it the header
    // and the list are written, and the kind reads "GameObject".
    EXPECT_LT(empty.count(400, 58, 1250, 690, bright), 20);
    EXPECT_GT(listed.count(400, 58, 1250, 200, bright), 300);
    EXPECT_GT(listed.count(400, 200, 1250, 690, bright), 1500);
    EXPECT_GT(listed.extent(200, 346, 380, 372, yellow), empty.extent(200, 346, 380, 372, yellow) + 20)
        << "\"Kind: GameObject\" is wider than \"Kind: Texture\"";
    // The options' window over the object view: the first switch (tapped
    // on) and the fifth (on by default) show their tick, the second none.
    EXPECT_TRUE(titleBar(options.at(620, 60))) << "the options' title bar";
    const auto ticks = [&](int row) { return options.count(398, 82 + 28 * row, 422, 106 + 28 * row, tick); };
    EXPECT_GT(ticks(0), 10);
    EXPECT_EQ(ticks(1), 0);
    EXPECT_GT(ticks(4), 10);
    EXPECT_GT(options.count(430, 82, 840, 220, bright), 500) << "the switches' names";
    // The statistics' two lines in their box, gone once hidden.
    EXPECT_GT(empty.count(24, 544, 366, 696, bright), 150);
    EXPECT_LT(hidden.count(24, 544, 366, 696, bright), 10);
}

// F3 opens the tuning editor over the whole game, the first section open;
// the "Other" section's " Pass Weight " field edited to 100 changes the
// value (the red "Revert" marker shows beside it), the marker puts 70 back
// and goes, and text that is not a number changes nothing.
TEST(DevToolsScreens, TheTuningEditorChangesAValueAndPutsItBack) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_tuning");
    const std::string out = PlayInWindow(backend, dir,
                                         "once screen:TemporaryOnboardingScreen after 0.5 key F3\n"
                                         "once modal:TuningEditorModal after 0.3 shot dribble.png\n"
                                         "once modal:TuningEditorModal after 0.5 tap @tuning.s4\n"
                                         "once modal:TuningEditorModal after 0.8 tap @tuning.s4g0r0.field\n"
                                         "once modal:TuningEditorModal after 1.5 text \"100\"\n"
                                         "once modal:TuningEditorModal after 1.7 key Return\n"
                                         "once modal:TuningEditorModal after 1.9 shot edited.png\n"
                                         "once modal:TuningEditorModal after 2.1 tap @tuning.s4g0r0.revert\n"
                                         "once modal:TuningEditorModal after 2.4 shot reverted.png\n"
                                         "once modal:TuningEditorModal after 2.6 tap @tuning.s4g0r0.field\n"
                                         "once modal:TuningEditorModal after 3.2 text \"x\"\n"
                                         "once modal:TuningEditorModal after 3.6 key Return\n"
                                         "once modal:TuningEditorModal after 4.0 shot refused.png\n"
                                         "once modal:TuningEditorModal after 4.2 quit\n"
                                         "at 40 quit\n");
    ASSERT_NE(out.find("shown TuningEditorModal"), std::string::npos) << out;
    EXPECT_EQ(out.find("no point @"), std::string::npos) << out;
    EXPECT_NE(out.find("tuning editor: ' Pass Weight ' set to 100"), std::string::npos) << out;
    EXPECT_NE(out.find("tuning editor: a value put back to 70"), std::string::npos) << out;
    EXPECT_NE(out.find("tuning editor: 'x' is not a number; ' Pass Weight ' stays 70"), std::string::npos) << out;
    const Picture dribble(dir / "dribble.png"), edited(dir / "edited.png"), reverted(dir / "reverted.png"),
        refused(dir / "refused.png");
    EXPECT_TRUE(titleBar(dribble.at(640, 10))) << "the title bar";
    // The nine section headers down the left, the first section's fields on the right.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(button(dribble.at(14, SECTION_Y + SECTION_STEP * i))) << i;
    EXPECT_GT(dribble.count(640, 40, 760, 70, field), 200) << "the first row's field";
    // The changed value's marker, red; gone once put back, and after the refused text.
    const auto red = [](const Color& c) { return Near(c, 0.9f, 0.3f, 0.25f); };
    EXPECT_GT(edited.count(740, 40, 840, 70, red), 200);
    EXPECT_EQ(reverted.count(740, 40, 840, 70, red), 0);
    EXPECT_EQ(refused.count(740, 40, 840, 70, red), 0);
}

// F4 starts the frame recorder and F4 again stops it: the window's
// pictures are written as numbered 32-bit BMP files of the window's size.
TEST(DevToolsScreens, TheFrameRecorderWritesTheWindowAsNumberedBitmaps) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_recorder");
    const std::string out = PlayInWindow(backend, dir,
                                         "once screen:TemporaryOnboardingScreen after 0.5 key F4\n"
                                         "once screen:TemporaryOnboardingScreen after 1.5 key F4\n"
                                         "once screen:TemporaryOnboardingScreen after 2.0 shot screen.png\n"
                                         "once screen:TemporaryOnboardingScreen after 2.5 quit\n"
                                         "at 40 quit\n");
    ASSERT_NE(out.find("recording stopped"), std::string::npos) << out;
    const fs::path folder = dir / "app" / "Recording";
    int frames = 0;
    while (fs::exists(folder / ("frame" + std::to_string(frames) + ".bmp"))) ++frames;
    ASSERT_GE(frames, 1) << out;
    // Numbered without a gap.
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) files += e.path().extension() == ".bmp" ? 1 : 0;
    EXPECT_EQ(files, frames);
    const std::string bmp = FileText(folder / "frame0.bmp");
    ASSERT_EQ(bmp.size(), 1280u * 720u * 4u + 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 32);
    render::Texture frame(1, 1);
    ASSERT_TRUE(frame.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bmp.data()), bmp.size())));
    ASSERT_EQ(frame.width(), 1280);
    ASSERT_EQ(frame.height(), 720);
    // The recorded picture is the onboarding screen the window showed.
    const Picture screen(dir / "screen.png");
    int same = 0;
    for (int y = 40; y < 720; y += 80)
        for (int x = 40; x < 1280; x += 80) {
            const Color a = frame.GetPixel(x, 719 - y), b = screen.at(x, y);
            if (std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f) ++same;
        }
    EXPECT_GT(same, 120) << "of 144 sample points";
}

// The first match of a new user, reached through the onboarding, the club
// creation and the first pack; at its first pause, where the picture holds
// still, F5 shows the decision view: a ring at each player's feet, the
// player on the ball's green, and the lines of his decision. The tuning
// editor does not open in a match. The score panel in the top-left corner
// begins with the home club's short name.
TEST(DevToolsScreens, TheDecisionViewRingsThePlayersInTheMatch) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_decisions");
    const std::string out = PlayInWindow(backend, dir,
                                         NewUserUpToTheFirstPack() + FIRST_PACK_CONTINUE +
                                         "once pause after 0.3 shot before.png\n"
                                         "once pause after 0.4 key F5\n"
                                         "once pause after 0.5 shot after.png\n"
                                         "once pause after 0.6 key F3\n"
                                         "once pause after 0.9 quit\n"
                                         "at 90 quit\n");
    ASSERT_NE(out.find("decision view on"), std::string::npos) << out;
    EXPECT_NE(out.find("decision view: 22 players"), std::string::npos) << out;
    EXPECT_NE(out.find("tuning editor: it opens between matches"), std::string::npos) << out;
    EXPECT_EQ(out.find("shown TuningEditorModal"), std::string::npos) << out;
    const Picture before(dir / "before.png"), after(dir / "after.png");
    // The rings' light grey over the grass, below the stands.
    auto ring = [](const Color& c) { return Near(c, 0.898f, 0.898f, 0.898f); };
    const int ringsBefore = before.count(0, 120, 1280, 720, ring), ringsAfter = after.count(0, 120, 1280, 720, ring);
    EXPECT_GT(ringsAfter, ringsBefore + 1500) << ringsBefore << " before, " << ringsAfter << " after";
    // The panel's text starts at its left edge with the short name ("HOM
    // 0 - 0 HAR"); without one the score stood two blanks in.
    EXPECT_GT(before.count(24, 20, 34, 52, bright), 25);
}

// C held with 4 as the new user's first match day opens shows the level-up
// of the line-up's first player over the game: the scene's backdrop, the
// player's large card in the middle, the player himself standing right of
// it in his kit, and the skip button; the skip ends it, its scene goes and
// the game behind it is back.
TEST(DevToolsScreens, CWithFourShowsTheLevelUpOfTheFirstLineUpPlayerAndItsSkipEndsIt) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_levelup");
    const std::string out = PlayInWindow(backend, dir,
                                         NewUserUpToTheFirstPack() + FIRST_PACK_CONTINUE +
                                         "once screen:PreMatchScreen after 0.6 shot matchday.png\n"
                                         "once screen:PreMatchScreen after 0.8 key c\n"
                                         "once screen:PreMatchScreen after 0.8 key 4\n"
                                         "once cutscene:PlayerLevelUpScene after 0.8 shot levelup.png\n"
                                         "once cutscene:PlayerLevelUpScene after 1.0 tap 1147 660\n"
                                         "once cutscene:end after 0.5 shot back.png\n"
                                         "once cutscene:end after 0.6 quit\n"
                                         "at 60 quit\n");
    const auto asked = out.find("level-up cut-scene for player ");
    ASSERT_NE(asked, std::string::npos) << out;
    const auto playing = out.find("level-up cut-scene PlayerLevelUpScene playing");
    ASSERT_NE(playing, std::string::npos) << out;
    const auto ended = out.find("level-up cut-scene PlayerLevelUpScene ended");
    ASSERT_NE(ended, std::string::npos) << out;
    EXPECT_LT(asked, playing);
    EXPECT_LT(playing, ended);
    const Picture matchday(dir / "matchday.png"), levelUp(dir / "levelup.png"), back(dir / "back.png");
    auto backdrop = [](const Color& c) { return Near(c, 0x1A / 255.0f, 0x14 / 255.0f, 0x38 / 255.0f); };
    EXPECT_TRUE(backdrop(levelUp.at(200, 120))) << "the cut-scene's backdrop";
    EXPECT_TRUE(Near(levelUp.at(1147, 672), 0x33 / 255.0f, 0x38 / 255.0f, 0x4A / 255.0f)) << "the skip button";
    // The card stands in the middle, over the backdrop: its frame, and its
    // name and figures in light letters.
    EXPECT_EQ(levelUp.count(612, 222, 708, 316, backdrop), 0) << "the photo of the player's card";
    EXPECT_TRUE(Near(levelUp.at(580, 420), 0.16f, 0.22f, 0.36f)) << "the card's frame";
    EXPECT_GT(levelUp.count(560, 320, 720, 340, bright), 40) << "the player's name";
    EXPECT_GT(levelUp.count(0, 0, 1280, 720, backdrop), 500000);
    // The player's model stands right of the card, lit, in the strong
    // colours of a kit (the backdrop, the card and the skip button are all
    // dull); nothing of him far left of the card. Whichever celebration the
    // timeline drew (the dive throws him towards the card), most of him
    // stays right of it.
    auto kit = [](const Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f && std::max({c.r, c.g, c.b}) > 0.5f;
    };
    EXPECT_GT(levelUp.count(720, 150, 1047, 720, kit), 2000) << "the player's kit";
    EXPECT_GT(levelUp.count(720, 150, 1047, 720, [&](const Color& c) { return !backdrop(c); }), 4000)
        << "the player";
    EXPECT_EQ(levelUp.count(0, 0, 250, 720, kit), 0) << "nothing far left of the card";
    // Back where it was: the backdrop is gone.
    EXPECT_LT(matchday.count(0, 0, 1280, 720, backdrop), 20000);
    EXPECT_LT(back.count(0, 0, 1280, 720, backdrop), 20000);
    EXPECT_FALSE(backdrop(back.at(200, 120)));
}

// F8 shows the rate-the-app panel over the onboarding screen: five white
// stars and no rate button. A tap on the third star turns the first three
// gold and shows the rate button, whose press with three stars closes the
// panel without the store; "don't ask again" stores that wish; a tap on the
// fourth star then turns four gold, and the rate button asks for the store
// page. The rating and the wish are in the stored preferences afterwards.
TEST(DevToolsScreens, TheRatePanelsStarsTurnGoldUpToTheTappedOneAndOnlyFourGoToTheStore) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_rate");
    const std::string out = PlayInWindow(backend, dir,
                                         "once screen:TemporaryOnboardingScreen after 0.5 key F8\n"
                                         "once modal:RateAppModal after 0.3 shot white.png\n"
                                         "once modal:RateAppModal after 0.5 tap 640 340\n"
                                         "once modal:RateAppModal after 0.8 shot three.png\n"
                                         "once modal:RateAppModal after 1.0 tap 520 460\n"
                                         "once modal:RateAppModal after 1.3 shot closed.png\n"
                                         "once modal:RateAppModal after 1.5 key F8\n"
                                         "once modal:RateAppModal after 1.8 tap 467 560\n"
                                         "once modal:RateAppModal after 2.1 key F8\n"
                                         "once modal:RateAppModal after 2.4 tap 787 340\n"
                                         "once modal:RateAppModal after 2.7 shot four.png\n"
                                         "once modal:RateAppModal after 2.9 tap 520 460\n"
                                         "once modal:RateAppModal after 3.2 quit\n"
                                         "at 40 quit\n");
    const auto three = out.find("rate panel: rated 3");
    const auto dontAsk = out.find("rate panel: not to be asked again");
    const auto four = out.find("rate panel: rated 4");
    const auto store = out.find("store page asked for market://details?id=");
    ASSERT_NE(three, std::string::npos) << out;
    ASSERT_NE(dontAsk, std::string::npos) << out;
    ASSERT_NE(four, std::string::npos) << out;
    ASSERT_NE(store, std::string::npos) << out;
    EXPECT_LT(three, dontAsk);
    EXPECT_LT(dontAsk, four);
    EXPECT_LT(four, store) << "a rating of three went to the store";
    {
        SqlitePreferenceStore prefs(dir / "app" / "preferences.sqlite");
        EXPECT_EQ(prefs.GetInt("App-Rating").value_or(-1), 3);
        EXPECT_EQ(prefs.GetInt("RATE_DONT_SHOW_STATUS").value_or(0), 1);
    }
    const Picture white(dir / "white.png"), threeGold(dir / "three.png"), closed(dir / "closed.png"),
        fourGold(dir / "four.png");
    auto gold = [](const Color& c) { return Near(c, 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f); };
    auto starWhite = [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    auto rateButton = [](const Color& c) { return Near(c, 0xF2 / 255.0f, 0xC7 / 255.0f, 0x33 / 255.0f); };
    const int starX[5] = {347, 493, 640, 787, 933};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Each star's middle, and its white rim (the gold sits inside it).
        EXPECT_TRUE(starWhite(white.at(starX[k], 340)));
        EXPECT_EQ(gold(threeGold.at(starX[k], 340)), k <= 2);
        EXPECT_EQ(starWhite(threeGold.at(starX[k], 340)), k > 2);
        EXPECT_EQ(gold(fourGold.at(starX[k], 340)), k <= 3);
        EXPECT_TRUE(starWhite(fourGold.at(starX[k] - 54, 340)));
    }
    EXPECT_FALSE(rateButton(white.at(520, 460))) << "the rate button before a star";
    EXPECT_TRUE(rateButton(threeGold.at(520, 460)));
    // Closed: no star is left over the onboarding screen.
    EXPECT_EQ(closed.count(300, 300, 980, 380, gold), 0);
    EXPECT_FALSE(starWhite(closed.at(640, 340)) && starWhite(closed.at(347, 340)));
}

// F7 shows the display switches drawn as the fresh install stands (player
// images on in green, shadows off in red); a press on each flips its
// caption ("DATA SAVING", "ON") and colour and stores "IMAGES" 1 and
// "ShadowsEnabled" 1. F9 then shows the match test tools, whose display
// shows the number of matches typed into the harness's field.
TEST(DevToolsScreens, TheDisplaySwitchesFlipTheirCaptionAndKeyAndTheTestToolsShowTheirLine) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("devtools_display");
    const std::string out = PlayInWindow(backend, dir,
                                         "once screen:TemporaryOnboardingScreen after 0.5 key F7\n"
                                         "once modal:DisplaySettingsModal after 0.3 shot before.png\n"
                                         "once modal:DisplaySettingsModal after 0.5 tap @display.Images\n"
                                         "once modal:DisplaySettingsModal after 0.7 tap @display.Shadows\n"
                                         "once modal:DisplaySettingsModal after 1.0 shot after.png\n"
                                         "once modal:DisplaySettingsModal after 1.2 key F7\n"
                                         "once modal:DisplaySettingsModal after 1.4 key F9\n"
                                         "once modal:TestToolsModal after 0.3 shot tools.png\n"
                                         "once modal:TestToolsModal after 0.5 tap @tools.NumberOfMatches\n"
                                         "once modal:TestToolsModal after 0.8 key End\n"
                                         "once modal:TestToolsModal after 0.85 key Backspace\n"
                                         "once modal:TestToolsModal after 0.9 text \"12\"\n"
                                         "once modal:TestToolsModal after 1.1 key Return\n"
                                         "once modal:TestToolsModal after 1.4 shot line.png\n"
                                         "once modal:TestToolsModal after 1.6 quit\n"
                                         "at 40 quit\n");
    ASSERT_NE(out.find("shown DisplaySettingsModal"), std::string::npos) << out;
    EXPECT_EQ(out.find("no point @"), std::string::npos) << out;
    EXPECT_NE(out.find("display settings: \"IMAGES\" 1"), std::string::npos) << out;
    EXPECT_NE(out.find("display settings: \"ShadowsEnabled\" 1"), std::string::npos) << out;
    EXPECT_NE(out.find("test tools: 12 matches to run"), std::string::npos) << out;
    {
        SqlitePreferenceStore prefs(dir / "app" / "preferences.sqlite");
        EXPECT_EQ(prefs.GetInt("IMAGES").value_or(0), 1);
        EXPECT_EQ(prefs.GetInt("ShadowsEnabled").value_or(0), 1);
    }
    const Picture before(dir / "before.png"), after(dir / "after.png"), tools(dir / "tools.png"),
        line(dir / "line.png");
    auto on = [](const Color& c) { return Near(c, 0, 0x9D / 255.0f, 0x05 / 255.0f); };
    auto off = [](const Color& c) { return Near(c, 0x8B / 255.0f, 0, 0); };
    // The window's title bar over the onboarding screen.
    EXPECT_TRUE(titleBar(before.at(330, 50)));
    // Images: on, then data saving; shadows: off, then on.
    EXPECT_TRUE(on(before.at(364, 104)));
    EXPECT_TRUE(off(after.at(364, 104)));
    EXPECT_TRUE(off(before.at(364, 184)));
    EXPECT_TRUE(on(after.at(364, 184)));
    // The captions: "DATA SAVING" is far wider than "ON"; "ON" a little
    // narrower than "OFF".
    const int imagesBefore = before.extent(362, 102, 578, 152, bright), imagesAfter = after.extent(362, 102, 578, 152, bright);
    const int shadowsBefore = before.extent(362, 182, 578, 232, bright), shadowsAfter = after.extent(362, 182, 578, 232, bright);
    EXPECT_GT(imagesBefore, 10);
    EXPECT_GT(imagesAfter, imagesBefore * 3);
    EXPECT_GT(shadowsAfter, 10);
    EXPECT_LT(shadowsAfter, shadowsBefore);
    // The test tools' window: its display empty, then the harness's line in yellow.
    EXPECT_TRUE(titleBar(tools.at(350, 50)));
    EXPECT_LT(tools.count(70, 140, 500, 166, yellow), 5);
    EXPECT_GT(line.count(70, 140, 500, 166, yellow), 60);
}

}  // namespace
#endif  // MATCHDAY_DEVELOPER_TOOLS
