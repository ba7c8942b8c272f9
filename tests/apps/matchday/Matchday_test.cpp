// The game started as a user starts it, against a real backend on loopback:
// a new user goes from the splash through onboarding, club creation and the
// first pack to the match day; started again the same device resumes where
// the saved game stage says (mid-onboarding, or idle at the landing
// screen); an outdated version stops at the version panel; a backend that
// is down shows the failure modal until it is back; and the splash drawn
// under a virtual X server is checked as pixels.
#include "support/BackendProcess.h"
#include "support/ChatServerProcess.h"
#include "support/GameProgram.h"
#include "support/StoredRecord.h"
#include "support/XvfbDisplay.h"

#include "platform/SqlitePreferenceStore.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gametest;

std::vector<std::string> gameArgs(const BackendProcess& backend, const fs::path& appData, const fs::path& script,
                                  const std::string& baseAddress = "") {
    return {"--backend", baseAddress.empty() ? backend.baseAddress() : baseAddress, "--ca", backend.caFile(),
            "--app-data", appData.string(), "--script", script.string(), "--headless"};
}

// A new user's way to the first match day (tests/support/GameProgram.h).
const std::string NEW_USER_UP_TO_MATCH_DAY = NewUserUpToTheMatchDay(40);
// The bars: the top bar's tooltip "?", the bottom bar's "Back" and "SQUAD".
constexpr const char* TOOLTIP = "1183 43";
constexpr const char* BACK = "82 683";
constexpr const char* SQUAD = "467 683";
// The tutorial popup's "next" where a page's popup stands: at the top
// middle, the bottom right and the middle.
constexpr const char* NEXT_TOP_CENTRE = "813 270";
constexpr const char* NEXT_BOTTOM_RIGHT = "1140 670";
constexpr const char* NEXT_MIDDLE_CENTRE = "813 470";
// The top bar's shop and home buttons.
constexpr const char* TOP_SHOP = "1110 42";
constexpr const char* HOME = "66 42";
// The club map's clans label over the overview.
constexpr const char* CLANS = "239 345";
// The squad screen's first card, and the profile's card holder (left, top,
// right, bottom).
constexpr const char* FIRST_SQUAD_CARD = "213 250";
constexpr int PROFILE_CARD_HOLDER[4] = {207, 147, 473, 520};

std::string tap(const char* at) { return std::string("tap ") + at; }

TEST(Matchday, ANewUserReachesTheMatchDayAndIsAtTheLandingScreenWhenStartedAgain) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_new");
    const auto script = WriteScript(dir, "new.txt", NEW_USER_UP_TO_MATCH_DAY);
    {
        GameRun game(gameArgs(backend, dir / "app", script), dir / "first.txt");
        ASSERT_EQ(game.waitExit(), 0) << game.output();
        EXPECT_EQ(Shown(game.output()),
                  (std::vector<std::string>{"LaunchLoadingScreen", "TemporaryOnboardingScreen", "ChooseCaptainTCScreen",
                                            "ClubCreationScreen", "RewardPackContentsModal", "LandingScreen", "PreMatchScreen"}))
            << game.output();
    }
    // The club was made with the typed name, and the flow saved its idle stage.
    bool created = false, idle = false;
    for (const auto& request : backend.requests()) {
        const std::string target = request.value("target", "");
        const auto body = nlohmann::json::parse(request.value("body", "{}"), nullptr, false);
        if (target == "/InitialiseUserGvx" && body.value("clubName", "") == "Rovers FC") created = true;
        if (target == "/UpdateGameStageClient" && body.value("stageNumber", -1) == 1) idle = true;
    }
    EXPECT_TRUE(created);
    EXPECT_TRUE(idle);
    // The event log: the onboarding's analytics event, and no attribution
    // copy of the match start, as the user never allowed tracking.
    const std::string events = FileText(dir / "app" / "events.jsonl");
    EXPECT_NE(events.find(R"({"service":"analytics","event":"onboardingIntroModal")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("event":"matchPlay")"), std::string::npos) << events;
    EXPECT_EQ(events.find(R"("service":"attribution")"), std::string::npos) << events;

    // Started again it is at the landing screen, whose tooltip button in
    // the top bar shows the landing tutorial: every page finds its target
    // on show (the play button, the pack slots, the season pass and both
    // bars), and "next" turns the pages one by one.
    const auto again = WriteScript(dir, "again.txt",
                                   "once screen:LandingScreen after 0.5 " + tap(TOOLTIP) + "\n"
                                   "once modal:TutorialHolderModal after 0.3 " + tap(NEXT_TOP_CENTRE) + "\n"
                                   "once modal:TutorialHolderModal after 0.6 " + tap(NEXT_TOP_CENTRE) + "\n"
                                   "once modal:TutorialHolderModal after 0.9 " + tap(NEXT_BOTTOM_RIGHT) + "\n"
                                   "once modal:TutorialHolderModal after 1.2 " + tap(NEXT_MIDDLE_CENTRE) + "\n"
                                   "once modal:TutorialHolderModal after 1.5 " + tap(NEXT_MIDDLE_CENTRE) + "\n"
                                   "once modal:TutorialHolderModal after 1.9 " + tap(TOOLTIP) + "\n"
                                   "once modal:TutorialHolderModal after 2.4 quit\nat 30 quit\n");
    GameRun second(gameArgs(backend, dir / "app", again), dir / "second.txt");
    ASSERT_EQ(second.waitExit(), 0) << second.output();
    EXPECT_EQ(Shown(second.output()),
              (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "TutorialHolderModal", "TutorialHolderModal"}))
        << "the fifth page's close ends the tutorial, and the tooltip shows it again";
    const std::string out = second.output();
    EXPECT_EQ(out.find("is not on show"), std::string::npos) << out;
    EXPECT_NE(FileText(dir / "app" / "events.jsonl").find(R"("event":"faq/tutorial","params":{"screen":"Landing")"),
              std::string::npos);
}

TEST(Matchday, AUserWhoLeftDuringOnboardingResumesAtTheClubCreation) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_resume");
    const auto first = WriteScript(dir, "first.txt",
                                   "once screen:TemporaryOnboardingScreen after 0.5 tap 640 646\n"
                                   "once screen:ChooseCaptainTCScreen after 0.5 quit\nat 30 quit\n");
    {
        GameRun game(gameArgs(backend, dir / "app", first), dir / "first.out");
        ASSERT_EQ(game.waitExit(), 0) << game.output();
    }
    const auto second = WriteScript(dir, "second.txt", "once screen:ChooseCaptainTCScreen after 0.3 quit\nat 30 quit\n");
    GameRun game(gameArgs(backend, dir / "app", second), dir / "second.out");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "ChooseCaptainTCScreen"}));
}

// Notifications live in the app's own store: one that fell due while the
// game was closed shows as soon as the game runs, and is gone from the
// store; one due later stays scheduled.
TEST(Matchday, ANotificationDueWhileTheGameWasClosedShowsAtTheStartAndALaterOneStays) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_notifications");
    const fs::path store = dir / "app" / "preferences.sqlite";
    fs::create_directories(store.parent_path());
    const auto later = std::chrono::duration_cast<std::chrono::milliseconds>(
                           (std::chrono::system_clock::now() + std::chrono::hours(24)).time_since_epoch())
                           .count();
    {
        SqlitePreferenceStore prefs(store);
        prefs.SetString("LOCAL_NOTIFICATIONS",
                        nlohmann::json::array({{{"id", 1}, {"title", "Free pack"}, {"text", "Your pack is ready"},
                                                {"fireAtMs", 1000}},
                                               {{"id", 102}, {"title", "Stadium"}, {"text", "The upgrade is done"},
                                                {"fireAtMs", later}}})
                            .dump());
    }
    const auto script = WriteScript(dir, "s.txt", "once screen:TemporaryOnboardingScreen after 0.5 quit\nat 30 quit\n");
    GameRun game(gameArgs(backend, dir / "app", script), dir / "out.txt");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const std::string out = game.output();
    EXPECT_NE(out.find("notification Free pack: Your pack is ready"), std::string::npos) << out;
    EXPECT_EQ(out.find("notification Stadium"), std::string::npos) << out;
    SqlitePreferenceStore prefs(store);
    const auto left = nlohmann::json::parse(prefs.GetString("LOCAL_NOTIFICATIONS").value_or("[]"));
    std::vector<int> ids;
    for (const auto& n : left) ids.push_back(n.value("id", 0));
    // (Leaving the game also scheduled its come-back reminders, 301 on.)
    EXPECT_NE(std::find(ids.begin(), ids.end(), 102), ids.end()) << left.dump();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 1), ids.end()) << left.dump();
}

// In the window: start-up stays behind the panel, drawn over the splash
// with its update button, which asks for the store page.
TEST(Matchday, AnOutdatedVersionStopsAtTheVersionPanel) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_version");
    const auto script = WriteScript(dir, "s.txt", "once modal:VersionControlModal after 1.5 shot version.png\n"
                                                  "once modal:VersionControlModal after 1.7 tap 640 527\n"
                                                  "once modal:VersionControlModal after 2 quit\nat 30 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string(),
                                     "--app-version", "0.9.0"};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()), std::vector<std::string>{"VersionControlModal"}) << game.output();
    // Its update button asks for the store page.
    EXPECT_NE(game.output().find("store page asked for"), std::string::npos) << game.output();
    const render::Texture picture = LoadPng(dir / "version.png");
    ASSERT_EQ(picture.width(), 1280);
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The panel's plate and its golden update button under the texts.
    EXPECT_TRUE(Near(at(250, 600), 0.12f, 0.14f, 0.2f));
    EXPECT_TRUE(Near(at(480, 527), 0.95f, 0.78f, 0.2f));
}


// In the window: the failure modal over the splash, with its retry.
TEST(Matchday, WithTheBackendDownTheFailureModalShowsUntilItIsBack) {
    BackendProcess::Options options;
    options.config = {{"port", FreePort()}};
    BackendProcess backend(options);
    const std::string address = backend.baseAddress();
    backend.stop();
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_down");
    const auto script = WriteScript(dir, "s.txt", "once modal:ServerFailModal after 0.3 shot fail.png\n"
                                                  "once screen:TemporaryOnboardingScreen after 0.3 quit\nat 40 quit\n");
    std::vector<std::string> args = {"--backend", address, "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_TRUE(game.waitShown("ServerFailModal", std::chrono::seconds(15))) << game.output();
    // The shot is taken before the backend comes back.
    const auto shotDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(dir / "fail.png") && std::chrono::steady_clock::now() < shotDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    {
        const render::Texture picture = LoadPng(dir / "fail.png");
        ASSERT_EQ(picture.width(), 1280);
        auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
        // The modal's plate, its title bar, and the green retry at its foot.
        EXPECT_TRUE(Near(at(300, 400), 0.11f, 0.165f, 0.267f));
        EXPECT_TRUE(Near(at(300, 140), 0.153f, 0.25f, 0.42f));
        EXPECT_TRUE(Near(at(545, 570), 0.18f, 0.62f, 0.357f));
        // The splash dimmed behind it.
        const Color corner = at(5, 5);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.15f);
    }
    backend.restart();
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const auto names = Shown(game.output());
    ASSERT_GE(names.size(), 3u) << game.output();
    EXPECT_EQ(names.front(), "ServerFailModal");
    EXPECT_EQ(names[names.size() - 2], "LaunchLoadingScreen");
    EXPECT_EQ(names.back(), "TemporaryOnboardingScreen");
}

// With the remote configuration's "MatchTutorial" on, a new user skips the
// onboarding screen and the captain choice's "Continue" starts the guided
// tutorial match: the match scene with the drill, the tutorial's message
// panel over the pitch (its gold title on the navy plate) and the window
// held at the drill's first pause; the launch flow's club step stays
// current, so the same device started again is at the captain choice. The
// splash also turned the screen's sleep off for the run.
TEST(Matchday, WithTheTutorialMatchOnTheCaptainChoiceLeadsIntoTheGuidedTutorialMatch) {
    BackendProcess::Options options;
    options.config = {{"remoteConfig", {{"MatchTutorial", "true"}}}};
    BackendProcess backend(options);
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_tutorial");
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:ChooseCaptainTCScreen after 1.0 tap 360 593\n"
                                    "once screen:ChooseCaptainTCScreen after 1.4 tap 1146 647\n"
                                    "once tutorial:pass after 1.5 shot pause.png\n"
                                    "once tutorial:pass after 1.8 quit\nat 90 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string(),
                                     "--session-report", (dir / "session.json").string()};
    {
        GameRun game(args, dir / "out.txt", display.display());
        ASSERT_EQ(game.waitExit(std::chrono::seconds(270)), 0) << game.output();
        EXPECT_EQ(Shown(game.output()),
                  (std::vector<std::string>{"LaunchLoadingScreen", "ChooseCaptainTCScreen", "TutorialMatch"}))
            << game.output();
        // In the window the splash turned the screen's sleep off.
        EXPECT_NE(game.output().find("screen sleep off"), std::string::npos) << game.output();
        const auto session = nlohmann::json::parse(FileText(dir / "session.json"));
        EXPECT_EQ(session["screens"].back(), "TutorialMatch");
        EXPECT_TRUE(session["matches"].empty()) << "the tutorial match is no match of the account";
    }
    const std::string events = FileText(dir / "app" / "events.jsonl");
    EXPECT_NE(events.find(R"("event":"onboardingTutorialStart")"), std::string::npos) << events;
    EXPECT_EQ(events.find(R"("event":"onboardingIntroModal")"), std::string::npos) << "the onboarding screen was skipped";
    {
        const render::Texture picture = LoadPng(dir / "pause.png");
        ASSERT_EQ(picture.width(), 1280);
        auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
        // The message panel's plate at the top and its gold title; the pitch below.
        const Color plate = at(300, 160);
        EXPECT_LT(plate.r + plate.g + plate.b, 0.6f);
        int gold = 0;
        for (int y = 64; y < 96; ++y)
            for (int x = 540; x < 740; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
            }
        EXPECT_GT(gold, 40) << "no title on the tutorial's panel";
        const Color grass = at(900, 600);
        EXPECT_TRUE(grass.g > 0.45f && grass.g > grass.r * 1.4f);
    }
    // Started again: the club step is still the flow's, at the captain choice.
    const auto again = WriteScript(dir, "again.txt", "once screen:ChooseCaptainTCScreen after 0.3 quit\nat 30 quit\n");
    GameRun second(gameArgs(backend, dir / "app", again), dir / "second.txt");
    ASSERT_EQ(second.waitExit(), 0) << second.output();
    EXPECT_EQ(Shown(second.output()), (std::vector<std::string>{"LaunchLoadingScreen", "ChooseCaptainTCScreen"}));
}

// The drill of the tutorial match played by taps and swipes as a user
// plays it: a tap on the receiver (the first pass), a tap on the dribble
// marker, a swipe pass to the pass marker and a swipe shot into the goal;
// the end screen's "Continue" leads to the club creation.
TEST(Matchday, TheTutorialMatchsDrillIsPlayedToItsEndAndTheClubCreationFollows) {
    BackendProcess::Options options;
    options.config = {{"remoteConfig", {{"MatchTutorial", "true"}}}};
    BackendProcess backend(options);
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_drill");
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:ChooseCaptainTCScreen after 1.0 tap 360 593\n"
                                    "once screen:ChooseCaptainTCScreen after 1.4 tap 1146 647\n"
                                    "on tutorial:pass after 1.5 tap @guide\n"
                                    "on tutorial:dribble after 1.5 tap @guide\n"
                                    "on tutorial:swipe-pass after 1.5 swipe @ball @guide 0.3\n"
                                    "on tutorial:shoot after 1.5 swipe @ball @guide 0.3\n"
                                    "once tutorial:end after 0.5 shot end.png\n"
                                    "once tutorial:end after 1.0 tap 640 460\n"
                                    "once screen:ClubCreationScreen after 0.5 quit\nat 120 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(std::chrono::seconds(360)), 0) << game.output();
    EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "ChooseCaptainTCScreen", "TutorialMatch",
                                                              "TutorialMatchEndScreen", "ClubCreationScreen"}))
        << game.output();
    // The end screen over the pitch: its gold title and the green "Continue".
    const render::Texture picture = LoadPng(dir / "end.png");
    ASSERT_EQ(picture.width(), 1280);
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    int gold = 0;
    for (int y = 250; y < 290; ++y)
        for (int x = 520; x < 760; ++x) {
            const Color c = at(x, y);
            if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
        }
    EXPECT_GT(gold, 100) << "no title on the end screen";
    EXPECT_TRUE(Near(at(540, 440), 0.18f, 0.62f, 0.357f)) << "no continue button";
}

#if MATCHDAY_DEVELOPER_TOOLS
// The game in a window under a virtual X server, its screenshots into `dir`.
std::vector<std::string> windowArgs(const BackendProcess& backend, const fs::path& dir, const fs::path& script) {
    return {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
            "--script", script.string(), "--shots", dir.string()};
}

// Developer builds: the game-mode select's window stands in the middle of
// the game's window; its spinner turns and its buttons are hidden while the
// sprite sheets are fetched, then the buttons show and the spinner goes. Its
// "Skip game state" takes a new user to the landing screen without a
// launch-flow step, and its "New season test" starts the flow in the new
// season's checkpoint: pressed with the mouse, and with a finger (the
// window's touch events, which the tools' layer takes as it takes the mouse).
TEST(Matchday, TheGameModeSelectSkipsTheFlowOrStartsANewSeason) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    struct Case {
        const char* name;
        const char* button;
        bool touch;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{"skip", "mode.Skip", false, {"GameModeSelectScreen", "LaunchLoadingScreen", "LandingScreen"}},
                          Case{"season by touch", "mode.NewSeason", true,
                               {"GameModeSelectScreen", "LaunchLoadingScreen", "EndOfSeasonOverviewScreen"}}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = FreshFolder(std::string("game_mode_") + (c.touch ? "touch" : "mouse"));
        const auto script = WriteScript(dir, "s.txt",
                                        "once screen:GameModeSelectScreen after 0 shot fetching.png\n"
                                        "once screen:GameModeSelectScreen after 1.0 shot select.png\n"
                                        "once screen:GameModeSelectScreen after 1.2 tap @" + std::string(c.button) + "\n"
                                        "once screen:" + c.shown.back() + " after 0.3 quit\nat 60 quit\n");
        auto args = windowArgs(backend, dir, script);
        args.push_back("--game-mode-select");
        if (c.touch) args.push_back("--touch");
        GameRun game(args, dir / "out.txt", display.display());
        ASSERT_EQ(game.waitExit(std::chrono::seconds(120)), 0) << game.output();
        EXPECT_EQ(Shown(game.output()), c.shown) << game.output();
        EXPECT_EQ(game.output().find("GameModeSelect:"), std::string::npos) << "a fetch failed: " << game.output();
        // Gold (the spinner's ring) and the buttons' blue in the window's content.
        auto count = [](const render::Texture& picture) {
            int gold = 0, button = 0;
            for (int y = 240; y < 500; ++y)
                for (int x = 390; x < 890; ++x) {
                    const Color p = picture.GetPixel(x, 719 - y);
                    if (p.r > 0.8f && p.g > 0.6f && p.b < 0.35f) ++gold;
                    if (Near(p, 0.14f, 0.27f, 0.43f)) ++button;
                }
            return std::pair{gold, button};
        };
        const render::Texture fetching = LoadPng(dir / "fetching.png");
        ASSERT_EQ(fetching.width(), 1280);
        const auto [fetchGold, fetchButtons] = count(fetching);
        EXPECT_GT(fetchGold, 200) << "no spinner while the sheets come";
        EXPECT_LT(fetchButtons, 50) << "buttons while the sheets come";
        const render::Texture picture = LoadPng(dir / "select.png");
        ASSERT_EQ(picture.width(), 1280);
        const auto [gold, buttons] = count(picture);
        EXPECT_EQ(gold, 0) << "the spinner stays";
        // Four buttons of about 500 x 40 pixels; the one under the display's
        // pointer is lit.
        EXPECT_GT(buttons, 3 * 18000) << "not the four buttons";
        auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
        // The window's title bar (in front) and its background, over the menus' night blue.
        EXPECT_TRUE(Near(at(640, 220), 0.16f, 0.29f, 0.48f)) << "the title bar";
        EXPECT_TRUE(Near(at(640, 490), 0.06f, 0.06f, 0.06f)) << "the window";
        EXPECT_TRUE(Near(at(20, 20), 0.04f, 0.06f, 0.12f)) << "the backdrop around it";
    }
}
// Developer builds: F6 at the landing screen takes the match-day entry's
// Tutorial route. The tutorial match scene replaces the menus: its card
// (the gold title and the green "Continue") drawn in the window, and its
// continue leads back to the menus, where the idle launch flow shows the
// landing screen again.
TEST(Matchday, TheTutorialRouteLoadsTheTutorialMatchSceneWhoseContinueLeadsBackToTheLanding) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_tutorial_route");
    {
        GameRun made(gameArgs(backend, dir / "app", WriteScript(dir, "new.txt", NEW_USER_UP_TO_MATCH_DAY)),
                     dir / "new-out.txt");
        ASSERT_EQ(made.waitExit(), 0) << made.output();
    }
    testsupport::XvfbDisplay display;
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 key F6\n"
                                    "once screen:TutorialMatchScene after 0.8 shot card.png\n"
                                    "once screen:TutorialMatchScene after 1.2 tap 640 460\n"
                                    "once screen:TutorialMatchScene after 4.0 shot back.png\n"
                                    "once screen:TutorialMatchScene after 4.4 quit\nat 60 quit\n");
    GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                  "--script", script.string(), "--shots", dir.string()},
                 dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(std::chrono::seconds(240)), 0) << game.output();
    const std::string out = game.output();
    EXPECT_EQ(Shown(out), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "TutorialMatchScene",
                                                    "LandingScreen"}))
        << out;
    EXPECT_LT(out.find("scene TutorialMatchScene"), out.find("scene GVXMainScene", out.find("scene TutorialMatchScene")))
        << "the continue loads the main scene";
    EXPECT_EQ(out.find("no active ContinueButton"), std::string::npos) << out;
    {
        const render::Texture picture = LoadPng(dir / "card.png");
        ASSERT_EQ(picture.width(), 1280);
        auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
        int gold = 0;
        for (int y = 250; y < 290; ++y)
            for (int x = 520; x < 760; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
            }
        EXPECT_GT(gold, 100) << "no title on the tutorial match scene";
        EXPECT_TRUE(Near(at(540, 440), 0.18f, 0.62f, 0.357f)) << "no continue button";
    }
    // Back in the menus the card is gone: no green button where it stood.
    const render::Texture back = LoadPng(dir / "back.png");
    ASSERT_EQ(back.width(), 1280);
    EXPECT_FALSE(Near(back.GetPixel(540, 719 - 440), 0.18f, 0.62f, 0.357f));
}
// Developer builds: the Up key shows the game-stage debugger's window over
// the onboarding screen, with the flow's state; its "Next Flow Step"
// finishes the step by hand and the window closes.
TEST(Matchday, TheStageDebuggerFinishesAStepByHand) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_debugger");
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:TemporaryOnboardingScreen after 0.3 key Up\n"
                                    "once modal:GamestageDebuggerModal after 0.3 shot debugger.png\n"
                                    "once modal:GamestageDebuggerModal after 0.5 tap @stage.Next\n"
                                    "once screen:ChooseCaptainTCScreen after 0.5 shot next.png\n"
                                    "once screen:ChooseCaptainTCScreen after 0.6 quit\nat 60 quit\n");
    GameRun game(windowArgs(backend, dir, script), dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(std::chrono::seconds(120)), 0) << game.output();
    EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "TemporaryOnboardingScreen",
                                                              "GamestageDebuggerModal", "ChooseCaptainTCScreen"}))
        << game.output();
    const render::Texture debugger = LoadPng(dir / "debugger.png"), next = LoadPng(dir / "next.png");
    ASSERT_EQ(debugger.width(), 1280);
    auto at = [](const render::Texture& p, int x, int yTop) { return p.GetPixel(x, 719 - yTop); };
    // The window in the middle: its title bar, and the state's lines in
    // light letters above the buttons.
    EXPECT_TRUE(Near(at(debugger, 640, 110), 0.16f, 0.29f, 0.48f)) << "the title bar";
    int light = 0;
    for (int y = 136; y < 200; ++y)
        for (int x = 330; x < 950; ++x) {
            const Color c = at(debugger, x, y);
            if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f) ++light;
        }
    EXPECT_GT(light, 300) << "the flow's state";
    // Closed once it acted.
    EXPECT_FALSE(Near(at(next, 640, 110), 0.16f, 0.29f, 0.48f));
    EXPECT_FALSE(Near(at(next, 640, 110), 0.04f, 0.04f, 0.04f));
}
#endif

TEST(Matchday, TheSplashShowsTheLogoAndTheLoadingBar) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_splash");
    const auto script = WriteScript(dir, "s.txt", "once scene:Splash shot splash.png\nat 1 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    render::Texture picture(1, 1);
    const std::string png = FileText(dir / "splash.png");
    ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())))
        << game.output();
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    // Rows count from the bottom.
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The night-blue background in the corners.
    for (auto [x, y] : {std::pair{5, 5}, {1270, 5}, {5, 700}, {1270, 700}}) {
        const Color c = at(x, y);
        EXPECT_LT(c.r, 0.1f);
        EXPECT_LT(c.g, 0.1f);
        EXPECT_GT(c.b, c.r);
    }
    // The logo's golden letters in the band where it is written.
    int gold = 0;
    for (int y = 202; y < 292; ++y)
        for (int x = 300; x < 980; ++x) {
            const Color c = at(x, y);
            if (c.r > 0.7f && c.g > 0.5f && c.b < 0.4f) ++gold;
        }
    EXPECT_GT(gold, 2000);
    // The bar's empty track, grey, across the middle half.
    for (int x : {480, 640, 950}) {
        const Color c = at(x, 530);
        EXPECT_NEAR(c.r, 0.2f, 0.03f);
        EXPECT_NEAR(c.b, 0.28f, 0.03f);
    }
}

// In the window: the launch loading screen shows the game's name, the
// chain's progress text and its settings button, which opens the settings
// modal while the chain runs.
TEST(Matchday, TheLaunchLoadingScreenShowsItsProgressAndItsSettingsOpenTheSettings) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_loading");
    const auto script = WriteScript(dir, "s.txt", "once screen:LaunchLoadingScreen shot loading.png\n"
                                                  "once screen:LaunchLoadingScreen after 0.02 tap 640 493\n"
                                                  "once modal:SettingsModal after 0.3 quit\nat 30 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const auto names = Shown(game.output());
    ASSERT_GE(names.size(), 2u) << game.output();
    EXPECT_EQ(names.front(), "LaunchLoadingScreen");
    EXPECT_NE(std::find(names.begin(), names.end(), "SettingsModal"), names.end()) << game.output();
    const render::Texture picture = LoadPng(dir / "loading.png");
    ASSERT_EQ(picture.width(), 1280);
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The panel on the night background, the golden name, the blue button.
    EXPECT_TRUE(Near(at(20, 20), 0.04f, 0.06f, 0.12f));
    EXPECT_TRUE(Near(at(200, 170), 0.078f, 0.13f, 0.24f));
    EXPECT_TRUE(Near(at(520, 493), 0.18f, 0.525f, 0.757f));
    int gold = 0, white = 0;
    for (int y = 215; y < 280; ++y)
        for (int x = 440; x < 840; ++x) {
            const Color c = at(x, y);
            if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
        }
    // The progress text (whatever step it is at).
    for (int y = 335; y < 375; ++y)
        for (int x = 300; x < 980; ++x) {
            const Color c = at(x, y);
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;
        }
    EXPECT_GT(gold, 2000);
    EXPECT_GT(white, 200);
}

// A new user taken through onboarding and club creation (headless): the
// next start of the same app data is at the landing screen.
void makeUserAtTheLandingScreen(const BackendProcess& backend, const fs::path& dir) {
    const auto script = WriteScript(dir, "new.txt", NEW_USER_UP_TO_MATCH_DAY);
    GameRun game(gameArgs(backend, dir / "app", script), dir / "new.out");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    ASSERT_TRUE(game.waitShown("PreMatchScreen", std::chrono::seconds(1))) << game.output();
}

// The window of a returning user: the real landing screen of the menu
// shell with its top and bottom bars and the new club's division with its
// crest, over the club map.
TEST(Matchday, TheLandingScreenShowsWithItsBarsOverTheClubMap) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_landing");
    makeUserAtTheLandingScreen(backend, dir);
    testsupport::XvfbDisplay display;
    const auto script = WriteScript(dir, "s.txt", "once screen:LandingScreen after 1.0 shot landing.png\n"
                                                  "once screen:LandingScreen after 1.3 quit\nat 30 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const render::Texture picture = LoadPng(dir / "landing.png");
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The top bar: its "HOME" button's blue, the club badge's gold, the
    // settings button's slate.
    EXPECT_TRUE(Near(at(30, 25), 0x2F / 255.0f, 0x6F / 255.0f, 0xDB / 255.0f));
    EXPECT_TRUE(Near(at(150, 30), 0xE8 / 255.0f, 0xB9 / 255.0f, 0x23 / 255.0f));
    EXPECT_TRUE(Near(at(1225, 25), 0x46 / 255.0f, 0x54 / 255.0f, 0x6E / 255.0f));
    // The bottom bar: "Back" in slate, "SQUAD" and "TACTICS" in navy, with
    // their white letters.
    EXPECT_TRUE(Near(at(25, 665), 0x46 / 255.0f, 0x54 / 255.0f, 0x6E / 255.0f));
    EXPECT_TRUE(Near(at(395, 665), 0x1C / 255.0f, 0x2A / 255.0f, 0x44 / 255.0f));
    int letters = 0;
    for (int y = 670; y < 696; ++y)
        for (int x = 400; x < 700; ++x)
            if (at(x, y).r > 0.8f && at(x, y).g > 0.8f) ++letters;
    EXPECT_GT(letters, 200);
    // The landing screen's play button's green.
    EXPECT_TRUE(Near(at(930, 530), 0x2F / 255.0f, 0xB4 / 255.0f, 0x5A / 255.0f));
    // The division label over the centre panel names the bottom of the
    // backend's ten divisions, "Division 10": ten letters and digits drawn
    // apart ("Division 0" would be nine, "Division -10" eleven).
    int glyphs = 0;
    bool inGlyph = false;
    for (int x = 400; x < 900; ++x) {
        bool lit = false;
        for (int y = 108; y < 156 && !lit; ++y) lit = (at(x, y).r + at(x, y).g + at(x, y).b) / 3 > 0.8f;
        if (lit && !inGlyph) ++glyphs;
        inGlyph = lit;
    }
    EXPECT_EQ(glyphs, 10);
    // Beside it the bottom division's crest: the shield's slate body, the
    // white strokes of its "10", and the dark panel in its clear corner.
    EXPECT_TRUE(Near(at(348, 150), 0x5D / 255.0f, 0x6D / 255.0f, 0x7E / 255.0f));
    int strokes = 0;
    for (int y = 140; y < 162; ++y)
        for (int x = 350; x < 382; ++x)
            if (at(x, y).r > 0.9f && at(x, y).g > 0.9f && at(x, y).b > 0.9f) ++strokes;
    EXPECT_GT(strokes, 80) << "the crest's number";
    EXPECT_LT(at(332, 115).r + at(332, 115).g + at(332, 115).b, 0.45f) << "the crest's clear corner";
    // Between the panels the 3D club map, not a flat backdrop: many colours.
    std::set<int> colours;
    for (int y = 340; y < 460; y += 3)
        for (int x = 640; x < 900; x += 3) {
            const Color c = at(x, y);
            colours.insert(int(c.r * 15) * 256 + int(c.g * 15) * 16 + int(c.b * 15));
        }
    EXPECT_GT(colours.size(), 4u);
}

// Driven by taps: the bottom bar's "SQUAD", its "Back" to the landing
// screen, the club map's clans label, which for a user without a clan
// opens the create-and-join screen; the program announces each real screen.
TEST(Matchday, TheBarsAndTheMapTakeTheUserToTheSquadBackAndToTheClans) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_bars");
    makeUserAtTheLandingScreen(backend, dir);
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 " + tap(SQUAD) + "\n"
                                    "once screen:SquadScreen after 0.5 " + tap(BACK) + "\n"
                                    // The way back flies the club map to its overview first.
                                    "once screen:SquadScreen after 3.0 " + tap(CLANS) + "\n"
                                    "once screen:CreateJoinClanScreen after 0.5 quit\nat 30 quit\n");
    auto args = gameArgs(backend, dir / "app", script);
    args.insert(args.end(), {"--session-report", (dir / "session.json").string()});
    GameRun game(args, dir / "out.txt");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const std::vector<std::string> expected = {"LaunchLoadingScreen", "LandingScreen", "SquadScreen", "LandingScreen",
                                               "CreateJoinClanScreen"};
    EXPECT_EQ(Shown(game.output()), expected) << game.output();
    const auto session = nlohmann::json::parse(FileText(dir / "session.json"));
    EXPECT_EQ(session["screens"].get<std::vector<std::string>>(), expected);
}

// The top bar's shop button opens the shop on its packs screen; the bar's
// home button comes back to the landing screen.
TEST(Matchday, TheTopBarsShopButtonOpensTheShopsPacksAndHomeComesBack) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_shop");
    makeUserAtTheLandingScreen(backend, dir);
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 " + tap(TOP_SHOP) + "\n"
                                    "once screen:PackScreen after 1.0 " + tap(HOME) + "\n"
                                    "once screen:PackScreen after 3.0 quit\nat 30 quit\n");
    GameRun game(gameArgs(backend, dir / "app", script), dir / "out.txt");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()),
              (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "PackScreen", "LandingScreen"}))
        << game.output();
}

// The shop's tabs in the game: from the packs screen the group's home tab,
// the home's club-items tile, and there a kit bought with the tile's coins
// button and the confirmation's buy button; the backend charged its price
// and holds the kit.
TEST(Matchday, TheShopHomesTileLeadsToATabWhereAKitIsBoughtByTaps) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_shop-buy");
    makeUserAtTheLandingScreen(backend, dir);
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    editStoredRecord(backend, uid, [](nlohmann::json& r) { r["Userdata"]["Credits"] = 300; });
    // The shop tabs' "HOME", the home's club-items tile, the first kit's
    // coins button, the confirmation's buy button.
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 " + tap(TOP_SHOP) + "\n"
                                    "once screen:PackScreen after 1.0 tap 96 116\n"
                                    "once screen:ShopHomeScreen after 0.8 tap 215 500\n"
                                    "once screen:ClubItemsScreen after 0.8 tap 220 359\n"
                                    "once modal:GenericModal after 0.5 tap 840 570\n"
                                    "once modal:GenericModal after 3.5 quit\nat 30 quit\n");
    GameRun game(gameArgs(backend, dir / "app", script), dir / "out.txt");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()),
              (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "PackScreen", "ShopHomeScreen",
                                        "ClubItemsScreen", "GenericModal"}))
        << game.output();
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 250) << "the backend's price of the first kit";
    EXPECT_EQ(stored["Cosmetics_Kits"], nlohmann::json::array({1}));
}

// The landing's timed match-pack slots in the game: a tap on the first
// locked slot starts its timer on the backend; a tap on the second, locked
// while the first unlocks, opens its modal, whose open button pays the
// match pack's price (a bronze's 60 coins) to the backend, and the pack
// opening shows what it gave.
TEST(Matchday, ALandingSlotsTimerStartsByATapAndAnotherPackOpensForCoins) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("timed-packs");
    makeUserAtTheLandingScreen(backend, dir);
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    editStoredRecord(backend, uid, [](nlohmann::json& r) {
        r["Userdata"]["Credits"] = 300;
        r["Userdata"]["TimedPacks"] = {{"0", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}},
                                       {"1", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}}};
    });
    // The first two slots, then the slot modal's open button.
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.8 tap 100 540\n"
                                    "once screen:LandingScreen after 2.5 tap 243 540\n"
                                    "once modal:OpenMatchPackModal after 0.6 tap 500 430\n"
                                    "once modal:RewardPackContentsModal after 0.5 quit\nat 30 quit\n");
    GameRun game(gameArgs(backend, dir / "app", script), dir / "out.txt");
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()),
              (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "OpenMatchPackModal",
                                        "RewardPackContentsModal"}))
        << game.output();
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    EXPECT_GT(stored["TimedPacks"]["0"]["PackOpenTime"].get<std::int64_t>(), 0) << stored["TimedPacks"].dump();
    EXPECT_FALSE(stored["TimedPacks"].contains("1")) << stored["TimedPacks"].dump();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 240);
}

// The club map's area labels over the overview: a tap flies the camera to
// the area and opens its screen.
TEST(Matchday, TheClubMapsLabelsOpenTheirAreasScreens) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_map");
    makeUserAtTheLandingScreen(backend, dir);
    struct Case {
        const char* label;
        const char* at;
        const char* screen;
    };
    for (const Case& c : {Case{"training", "407 340", "FacilitiesScreen"}, Case{"tactics", "860 502", "TacticsScreen"},
                          Case{"exchange", "1040 292", "PlayerExchangeOptionsScreen"}}) {
        SCOPED_TRACE(c.label);
        const auto script = WriteScript(dir, std::string(c.label) + ".txt",
                                        "once screen:LandingScreen after 0.5 tap " + std::string(c.at) + "\n"
                                        "once screen:" + c.screen + " after 0.3 quit\nat 20 quit\n");
        GameRun game(gameArgs(backend, dir / "app", script), dir / (std::string(c.label) + ".out"));
        ASSERT_EQ(game.waitExit(), 0) << game.output();
        EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", c.screen}))
            << game.output();
    }
}

// The facilities screen's advert button during a stadium upgrade: the
// stand-in's rewarded video of the stadium's placement shows over the
// screen for the backend's length, and then the backend, not the game,
// takes ten minutes off the upgrade, once: a second video for the same
// upgrade is refused and changes nothing. The screen's render quality is
// what the renderer draws with from there on.
TEST(Matchday, TheFacilitiesAdvertTakesTenMinutesOffTheStadiumUpgradeOnceOnTheBackend) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_facility_advert");
    makeUserAtTheLandingScreen(backend, dir);
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    const std::int64_t ends = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch()).count() + 20 * 60 * 1000;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) {
        r["Userdata"]["GVX_Facility"]["BuildTime"] = ends;
        r["Userdata"]["GVX_Facility"]["UpgradeTargetLevel"] = 2;
    });
    testsupport::XvfbDisplay display;
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 tap 407 340\n"
                                    "once screen:FacilitiesScreen after 1.0 tap 693 290\n"
                                    "once screen:FacilitiesScreen after 2.5 shot advert.png\n"
                                    "once screen:FacilitiesScreen after 6.0 tap 693 290\n"
                                    "once screen:FacilitiesScreen after 8.0 quit\nat 40 quit\n");
    GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                  "--script", script.string(), "--shots", dir.string()},
                 dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(std::chrono::seconds(180)), 0) << game.output();
    const std::string out = game.output();
    // The stand-in's card over the screen while the advert runs.
    const render::Texture picture = LoadPng(dir / "advert.png");
    ASSERT_EQ(picture.width(), 1280);
    EXPECT_TRUE(Near(picture.GetPixel(380, 719 - 200), 0.96f, 0.55f, 0.13f)) << "no advert";
    // The facilities view's render quality reached the renderer: the
    // frames from there on were drawn with the facilities' asset, two bones
    // a skinned vertex (the menus before it with the built-in settings).
    const auto facilities = out.find("shown FacilitiesScreen");
    ASSERT_NE(facilities, std::string::npos) << out;
    const auto drawn = out.find("renderer draws with Facilities (4 lights, 2 bones)", facilities);
    ASSERT_NE(drawn, std::string::npos) << out;
    EXPECT_EQ(out.find("renderer draws with"), drawn) << out;
    const auto granted = out.find("AdsController: the backend granted the reward of kind StadiumUpgradeTimer");
    ASSERT_NE(granted, std::string::npos) << out;
    EXPECT_NE(out.find("no rewarded video: this upgrade has had its rewarded video", granted), std::string::npos) << out;
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]["GVX_Facility"]; });
    EXPECT_EQ(stored.value("BuildTime", std::int64_t{0}), ends - 10 * 60 * 1000) << stored.dump();
}

// The clans in the game, against the backend and a real chat server: a
// user with the credits makes a clan on the create-and-join screen the
// club map's clans label opens, and lands on the clan home screen; started
// again, the start-up chain makes the clan hub from his record and the
// label opens the clan home at once.
TEST(Matchday, AClanMadeInTheGameIsItsUsersClanHomeWhenStartedAgain) {
    const int chatPort = ChatServerProcess::FreePort();
    BackendProcess::Options options;
    options.config = {{"chatPort", chatPort}};
    BackendProcess backend(options);
    ChatServerProcess chat(backend.folder() / "data" / "chat" / "chat.conf", backend.folder());
    const fs::path dir = FreshFolder("game_clan");
    makeUserAtTheLandingScreen(backend, dir);
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    editStoredRecord(backend, uid, [](nlohmann::json& r) { r["Userdata"]["Credits"] = 300; });
    auto args = [&](const fs::path& script) {
        auto a = gameArgs(backend, dir / "app", script);
        a.insert(a.end(), {"--chat-server", "nats://127.0.0.1:" + std::to_string(chatPort)});
        return a;
    };
    // "CREATE CLAN", the name field, the name, "200 - CREATE".
    const auto make = WriteScript(dir, "make.txt",
                                  "once screen:LandingScreen after 0.5 " + tap(CLANS) + "\n"
                                  "once screen:CreateJoinClanScreen after 0.5 tap 420 366\n"
                                  "once screen:CreateJoinClanScreen after 1.0 tap 426 230\n"
                                  "once screen:CreateJoinClanScreen after 1.2 text \"Harriers\"\n"
                                  "once screen:CreateJoinClanScreen after 1.5 tap 640 573\n"
                                  "once screen:ClanHomeScreen after 0.5 quit\nat 30 quit\n");
    {
        GameRun game(args(make), dir / "make.out");
        ASSERT_EQ(game.waitExit(), 0) << game.output();
        EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen",
                                                                  "CreateJoinClanScreen", "ClanHomeScreen"}))
            << game.output();
    }
    bool created = false;
    for (const auto& request : backend.requests())
        if (request.value("target", "") == "/CreateClan")
            created = request.value("body", "").find("Harriers") != std::string::npos;
    EXPECT_TRUE(created);

    // In the window: the user's line, typed in the chat box and sent with
    // its button, comes back from the chat server as his own message.
    testsupport::XvfbDisplay display;
    const auto again = WriteScript(dir, "again.txt",
                                   "once screen:LandingScreen after 0.5 " + tap(CLANS) + "\n"
                                   "once screen:ClanHomeScreen after 0.5 tap 700 601\n"
                                   "once screen:ClanHomeScreen after 0.7 text \"hello clan\"\n"
                                   "once screen:ClanHomeScreen after 1.0 tap 1043 601\n"
                                   "once screen:ClanHomeScreen after 2.5 shot clan-home.png\n"
                                   "once screen:ClanHomeScreen after 2.8 quit\nat 30 quit\n");
    auto windowed = args(again);
    windowed.erase(std::find(windowed.begin(), windowed.end(), "--headless"));
    windowed.insert(windowed.end(), {"--shots", dir.string()});
    GameRun game(windowed, dir / "again.out", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    EXPECT_EQ(Shown(game.output()), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen", "ClanHomeScreen"}))
        << game.output();
    EXPECT_EQ(game.output().find("chat server: "), std::string::npos) << "the hub reached the chat server";
    EXPECT_EQ(game.output().find("CreateClanMessage"), std::string::npos) << game.output();
    const render::Texture picture = LoadPng(dir / "clan-home.png");
    ASSERT_EQ(picture.width(), 1280);
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The chat's navy, and the user's own message plate (green) at its top
    // with the white letters of the line.
    const Color empty = at(850, 450), plate = at(1000, 280);
    EXPECT_GT(empty.b, empty.g);
    EXPECT_GT(plate.g, plate.r + 0.05f);
    EXPECT_GT(plate.g, plate.b);
    int letters = 0;
    for (int y = 250; y < 268; ++y)
        for (int x = 608; x < 700; ++x)
            if (at(x, y).r > 0.8f && at(x, y).g > 0.8f && at(x, y).b > 0.8f) ++letters;
    EXPECT_GT(letters, 30) << "the line \"hello clan\"";
}

}  // namespace

namespace {

// The first session as ./dev first-session plays it, in a window under a
// virtual X server: every step reached, a picture of each, the division
// match played by the engine with the window holding at the user's pauses
// and the script's swipes answering them, and its result applied by the
// backend.
TEST(Matchday, TheFirstSessionPlaysFromTheSplashToTheLandingScreenAfterAMatch) {
    // The tutorial match on, as the backend serves it by default.
    BackendProcess::Options options;
    options.config = {{"remoteConfig", {{"MatchTutorial", "true"}}}};
    BackendProcess backend(options);
    testsupport::XvfbDisplay display;
    const fs::path dir = FreshFolder("game_first");
    const std::string script = std::string(MATCHDAY_SOURCE_DIR) + "/apps/matchday/first-session.script";
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script, "--shots", dir.string(),
                                     "--match-speed", "5", "--session-report", (dir / "session.json").string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(std::chrono::seconds(960)), 0) << game.output();
    const auto session = nlohmann::json::parse(FileText(dir / "session.json"));
    const std::vector<std::string> screens = session["screens"];
    EXPECT_EQ(screens, (std::vector<std::string>{"LaunchLoadingScreen", "ChooseCaptainTCScreen", "TutorialMatch",
                                                  "TutorialMatchEndScreen", "ClubCreationScreen", "RewardPackContentsModal",
                                                  "LandingScreen",
                                                  "PreMatchScreen", "PostMatchScreen", "LandingScreen",
                                                  "RewardPackModal", "TutorialHolderModal"}));
    ASSERT_EQ(session["matches"].size(), 1u) << "the division match alone: the tutorial match is none of the account's";
    const auto& match = session["matches"][0];
    EXPECT_TRUE(std::regex_match(match["traceHash"].get<std::string>(), std::regex("[0-9a-f]{16}")));
    EXPECT_GE(match["userPauses"].get<int>(), 1);
    EXPECT_GE(match["userAnswers"].get<int>(), 1) << "no swipe was taken by the engine";
    const int home = match["homeGoals"], away = match["awayGoals"];

    // The result as the backend applied it: one more game, its points and cash.
    const auto& before = session["accountBefore"]["Userdata"];
    const auto& after = session["accountAfter"]["Userdata"];
    auto played = [](const nlohmann::json& d) {
        return d["GVX_Division"]["Wins"].get<int>() + d["GVX_Division"]["Draws"].get<int>() +
               d["GVX_Division"]["Losses"].get<int>();
    };
    EXPECT_EQ(played(after), played(before) + 1);
    const int cash = home > away ? 100 : home == away ? 50 : 20;
    EXPECT_EQ(after["GVX_Cash"].get<int>(), before["GVX_Cash"].get<int>() + cash);
    bool reported = false;
    for (const auto& request : backend.requests())
        if (request.value("target", "") == "/SubmitOfflineMatchResult") {
            const auto body = nlohmann::json::parse(request.value("body", "{}"));
            reported = body["homeGoals"] == home && body["awayGoals"] == away;
        }
    EXPECT_TRUE(reported);
    // The left captain, chosen on the captain screen, is in the squad.
    EXPECT_TRUE(after["GVX_Players"].contains("43493")) << after["GVX_Players"].dump();
    // The menus' camera and listener rest through the tutorial match and
    // through the division match, and are back for the screens after each.
    {
        const std::vector<std::string> seen = ShownAndMenuCamera(game.output());
        std::size_t at = 0;
        EXPECT_TRUE(InOrder(seen, at, {"ChooseCaptainTCScreen", "camera off", "TutorialMatchEndScreen", "camera on",
                                       "ClubCreationScreen", "PreMatchScreen", "camera off", "camera on",
                                       "PostMatchScreen"}))
            << game.output();
        EXPECT_EQ(std::find(seen.begin() + static_cast<std::ptrdiff_t>(at), seen.end(), "camera off"), seen.end());
    }

    // The way back from the division match: the loading scene alone, the
    // main scene loaded beside it, then the post-match screen.
    {
        const std::string out = game.output();
        const auto loading = out.find("scene LoadingScene");
        ASSERT_NE(loading, std::string::npos) << out;
        EXPECT_LT(out.find("match score"), loading);
        EXPECT_LT(loading, out.find("scene GVXMainScene", loading));
        EXPECT_LT(out.find("scene GVXMainScene", loading), out.find("shown PostMatchScreen"));
    }
    // A picture of every step; the match frame shows the grass.
    for (const char* shot : {"01-splash.png", "02-loading.png", "03-captain.png", "04-tutorial.png",
                             "04-tutorial-end.png", "04-club-creation.png", "05-first-pack.png", "05-pre-match.png", "06-pause.png", "06-match.png", "07-back-loading.png", "07-post-match.png",
                             "08-match-rewards.png", "08-landing.png", "09-tutorial.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    // The captain choice shows both footballers' cards: the card's light
    // name bar in each selector.
    {
        const render::Texture captain = LoadPng(dir / "03-captain.png");
        for (const int x : {360, 920}) {
            int bar = 0;
            for (int y = 368; y < 394; ++y)
                for (int dx = -90; dx < 90; ++dx) {
                    const Color c = captain.GetPixel(x + dx, 719 - y);
                    if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++bar;
                }
            EXPECT_GT(bar, 40) << "no card name in the selector at x " << x;
        }
        // The two captain options stand as 3D models in the margins beside
        // the selectors, on the screen's dark green; the left one, picked,
        // is in its spotlight and brighter than the right one.
        const Color ground{0x14 / 255.0f, 0x26 / 255.0f, 0x1C / 255.0f, 1};
        double light[2] = {0, 0};
        int model[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            for (int y = 150; y < 590; y += 2)
                for (int x = side == 0 ? 8 : 1112; x < (side == 0 ? 168 : 1272); x += 2) {
                    const Color c = captain.GetPixel(x, 719 - y);
                    if (std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) < 0.12f) continue;
                    ++model[side];
                    light[side] += c.r + c.g + c.b;
                }
        for (int side = 0; side < 2; ++side) EXPECT_GT(model[side], 2500) << "no model on side " << side << " of 17600 points";
        if (model[0] > 0 && model[1] > 0) {
            EXPECT_GT(light[0] / model[0], light[1] / model[1] + 0.15) << "the spotlight";
        }
    }
    // The club creation shows the captain picked as a 3D model in the
    // place under the badge, in the kit of the blue scheme the script
    // chose: blue shirt and socks, white shorts, on the dark green of the
    // room the models stand in behind the screen; no red of the first
    // scheme's kit is left on him.
    {
        const render::Texture club = LoadPng(dir / "04-club-creation.png");
        int model = 0, blue = 0, red = 0;
        for (int y = 280; y < 600; y += 2)
            for (int x = 140; x < 300; x += 2) {
                const Color c = club.GetPixel(x, 719 - y);
                if (std::abs(c.r - 0x14 / 255.0f) + std::abs(c.g - 0x26 / 255.0f) + std::abs(c.b - 0x1C / 255.0f) < 0.12f)
                    continue;
                ++model;
                if (c.b > 0.45f && c.b > c.r + 0.25f) ++blue;
                if (c.r > 0.45f && c.r > c.b + 0.25f) ++red;
            }
        EXPECT_GT(model, 1500) << "no model of 12800 points";
        EXPECT_GT(blue, 600) << "no blue kit on the model";
        EXPECT_LT(red, 20) << "the first scheme's red kit";
    }
    // What the match earned, over the landing screen once the post-match
    // screen is left: the modal's white title on its blue bar, its panel,
    // and the green confirm that the script's tap closed.
    {
        const render::Texture rewards = LoadPng(dir / "08-match-rewards.png");
        auto at = [&](int x, int yTop) { return rewards.GetPixel(x, 719 - yTop); };
        int white = 0, green = 0, panel = 0;
        for (int y = 125; y < 156; ++y)
            for (int x = 500; x < 780; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;
            }
        for (int y = 545; y < 596; ++y)
            for (int x = 540; x < 740; ++x) {
                const Color c = at(x, y);
                if (c.g > 0.4f && c.g > 1.5f * c.r && c.g > 1.3f * c.b) ++green;
            }
        for (int y = 200; y < 400; y += 4)
            for (int x = 260; x < 1020; x += 4) {
                const Color c = at(x, y);
                if (c.b > c.r && c.b > 0.2f && c.b < 0.5f) ++panel;
            }
        EXPECT_GT(white, 300) << "no title on the reward modal";
        EXPECT_GT(green, 6000) << "of 10000 points of the confirm button";
        EXPECT_GT(panel, 8000) << "of 9500 sampled points of the modal's panel";
        EXPECT_TRUE(at(640, 140).b > at(640, 140).r) << "the title bar is blue";
    }
    // The loading scene over the menus as they come back: its dark plate
    // over the whole window and the gold "Loading..." in its middle.
    {
        const render::Texture back = LoadPng(dir / "07-back-loading.png");
        auto at = [&](int x, int yTop) { return back.GetPixel(x, 719 - yTop); };
        int plate = 0, gold = 0;
        for (int y = 0; y < 720; y += 8)
            for (int x = 0; x < 1280; x += 8)
                if (Near(at(x, y), 0x0A / 255.0f, 0x0F / 255.0f, 0x1F / 255.0f)) ++plate;
        for (int y = 340; y < 380; ++y)
            for (int x = 540; x < 740; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
            }
        EXPECT_GT(plate, 13500) << "of 14400 sampled points: the plate";
        EXPECT_GT(gold, 300) << "no loading text";
    }
    // The first pack's contents: the title bar, the best player's golden
    // row at the top of the list, and the green continue.
    {
        const render::Texture pack = LoadPng(dir / "05-first-pack.png");
        auto at = [&](int x, int yTop) { return pack.GetPixel(x, 719 - yTop); };
        EXPECT_TRUE(Near(at(230, 97), 0.95f, 0.78f, 0.2f));
        EXPECT_TRUE(Near(at(520, 617), 0.18f, 0.62f, 0.357f));
        int gold = 0, white = 0;
        for (int y = 155; y < 187; ++y)
            for (int x = 240; x < 620; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++gold;
            }
        for (int y = 190; y < 220; ++y)
            for (int x = 240; x < 620; ++x) {
                const Color c = at(x, y);
                if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;
            }
        EXPECT_GT(gold, 150);
        EXPECT_GT(white, 150);
    }
    // The tutorial holder over the landing screen, on its first page: the
    // popup's title bar and "next" at the top middle, and the page's target
    // (the play button) framed in gold where it stands.
    {
        const render::Texture tutorial = LoadPng(dir / "09-tutorial.png");
        auto at = [&](int x, int yTop) { return tutorial.GetPixel(x, 719 - yTop); };
        EXPECT_TRUE(Near(at(400, 40), 0.95f, 0.78f, 0.2f));
        EXPECT_TRUE(Near(at(770, 270), 0.18f, 0.62f, 0.357f));
        auto gold = [](const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; };
        int top = 0, left = 0;
        for (int y = 495; y < 516; ++y) top += gold(at(1080, y));
        for (int x = 897; x < 918; ++x) left += gold(at(x, 563));
        EXPECT_GE(top, 2) << "no frame over the play button's top edge";
        EXPECT_GE(left, 2) << "no frame at the play button's left edge";
    }
    render::Texture frame(1, 1);
    const std::string png = FileText(dir / "06-match.png");
    ASSERT_TRUE(frame.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    int grass = 0;
    for (int y = 0; y < 300; y += 4)
        for (int x = 0; x < 1280; x += 4) {
            const Color c = frame.GetPixel(x, y);
            if (c.g > 0.45f && c.g > c.r * 1.4f && c.g > c.b * 1.4f) ++grass;
        }
    EXPECT_GT(grass, 10000) << "of 24000 sampled points in the lower part";
}

}  // namespace

// A tap on a card of the squad opens the player's profile, which draws the
// player's card in its holder: his rating and name as white text over the
// holder's navy.
TEST(Matchday, ASquadCardOpensTheProfileWithThePlayersCard) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("game_profile");
    makeUserAtTheLandingScreen(backend, dir);
    testsupport::XvfbDisplay display;
    const auto script = WriteScript(dir, "s.txt",
                                    "once screen:LandingScreen after 0.5 " + tap(SQUAD) + "\n"
                                    "once screen:SquadScreen after 1.75 shot squad.png\n"
                                    "once screen:SquadScreen after 1.8 " + tap(FIRST_SQUAD_CARD) + "\n"
                                    "once modal:PlayerProfileModal after 1.0 shot profile.png\n"
                                    "once modal:PlayerProfileModal after 1.3 quit\nat 30 quit\n");
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                                     (dir / "app").string(), "--script", script.string(), "--shots", dir.string()};
    GameRun game(args, dir / "out.txt", display.display());
    ASSERT_EQ(game.waitExit(), 0) << game.output();
    const std::vector<std::string> names = Shown(game.output());
    ASSERT_NE(std::find(names.begin(), names.end(), "PlayerProfileModal"), names.end()) << game.output();
    const render::Texture picture = LoadPng(dir / "profile.png");
    auto at = [&](int x, int yTop) { return picture.GetPixel(x, 719 - yTop); };
    // The card's holder: its navy around the card, and inside it the card's
    // white texts (rating, position, name, the attribute labels).
    EXPECT_TRUE(Near(at(PROFILE_CARD_HOLDER[0] + 4, PROFILE_CARD_HOLDER[1] + 4), 0x2A / 255.0f, 0x3B / 255.0f, 0x5A / 255.0f));
    int white = 0;
    for (int y = PROFILE_CARD_HOLDER[1]; y < PROFILE_CARD_HOLDER[3]; ++y)
        for (int x = PROFILE_CARD_HOLDER[0]; x < PROFILE_CARD_HOLDER[2]; ++x)
            if (at(x, y).r > 0.85f && at(x, y).g > 0.85f && at(x, y).b > 0.85f) ++white;
    EXPECT_GT(white, 400) << "the card's texts are drawn";
}
