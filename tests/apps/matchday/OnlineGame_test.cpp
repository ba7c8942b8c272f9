// The game's online division match, every part a real process on loopback:
// the backend (pairing through the fleet), the fleet with its match servers,
// a headless match client as the opponent, and the game in a window under a
// virtual X server, driven by taps. A new user's first division match goes
// through the backend's matchmaking and is paired with the headless user;
// the game plays the match the server streams, the user's pauses answered
// by swipes in the window, and shows the result on the post-match screen.
// A match whose server dies, and one the game stood still in past the
// reconnection window, end in the game with the backend's decision; a
// user nobody else is searching with plays the computer on the match server.
#include "support/BackendUserCalls.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/OnlineMatchRig.h"
#include "support/ScorerPopupOutput.h"
#include "support/XvfbDisplay.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// A new user's way from the splash to the first division match (taps on the
// real screens' buttons in the 1280 x 720 window, tests/support/GameProgram.h),
// then the match: each of the user's pauses answered by a swipe from the
// ball into the pause's zone, once the interaction camera has settled.
const std::string NEW_USER_ONLINE = gametest::NewUserUpToTheFirstPack("Online FC") + gametest::FIRST_PACK_CONTINUE +
                                    "once screen:PreMatchScreen after 0.2 shot pre-match.png\n"
                                    "once online:match after 6 shot match.png\n"
                                    "on pause after 1.2 swipe @ball @aim 0.3\n";

// The game, started as a user starts it, in the virtual X server's window.
std::unique_ptr<ProgramProcess> startGame(OnlineMatchRig& rig, const fs::path& folder, const std::string& script) {
    const fs::path scriptFile = folder / "game.script";
    std::ofstream(scriptFile) << script;
    // Mesa leaves its drivers' allocations at exit: no leak check for a
    // windowed program in the sanitizer build.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string kept = asan ? asan : "";
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    auto game = std::make_unique<ProgramProcess>(
        MATCHDAY_BINARY,
        std::vector<std::string>{"--backend", rig.backend().baseAddress(), "--ca", rig.backend().caFile().string(),
                                 "--app-data", (folder / "app").string(), "--script", scriptFile.string(), "--shots",
                                 folder.string(), "--online", "--match-speed", "6"},
        folder / "game.out");
    if (asan) ::setenv("ASAN_OPTIONS", kept.c_str(), 1);
    else ::unsetenv("ASAN_OPTIONS");
    return game;
}

// The screens and modals the game announced, in order.
std::vector<std::string> shown(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shown ", 0) == 0) names.push_back(line.substr(6));
    return names;
}

std::string gameUid(const fs::path& folder) {
    const json identity = json::parse(FileText(folder / "app" / "identity.json"), nullptr, false);
    return identity.is_object() ? identity.value("uid", std::string()) : std::string();
}

render::Texture loadPng(const fs::path& file) {
    render::Texture picture(1, 1);
    const std::string png = FileText(file);
    EXPECT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) << file;
    return picture;
}

// The share of the lower half's pixels that are grass: green well above red
// and blue (the match's pitch seen from the stand fills it; the menus do not).
double grassShare(const render::Texture& picture) {
    int grass = 0, all = 0;
    for (int y = 0; y < picture.height() / 2; y += 4)
        for (int x = 0; x < picture.width(); x += 4) {
            const Color c = picture.GetPixel(x, y);
            ++all;
            if (c.g > c.r + 0.08f && c.g > c.b + 0.08f) ++grass;
        }
    return all ? static_cast<double>(grass) / all : 0.0;
}

// Waits until the game has written a line matching the pattern.
bool waitForLine(ProgramProcess& game, const std::regex& pattern, std::chrono::seconds limit) {
    try {
        game.waitFor(pattern, limit);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The game's user as the backend knows him, with a fresh identity token.
BackendUser gameUser(const BackendProcess& backend, const fs::path& folder) {
    const json identity = json::parse(FileText(folder / "app" / "identity.json"), nullptr, false);
    const json reply = BackendUserCalls(backend).post(
        "RefreshIdToken", {{"uid", identity.value("uid", "")}, {"refreshToken", identity.value("refreshToken", "")}});
    return {identity.value("uid", ""), reply.value("idToken", "")};
}

json lastBody(const BackendProcess& backend, const std::string& target) {
    const json request = backend.lastRequest(target);
    return request.is_null() ? request : json::parse(request["body"].get<std::string>());
}

// One online division match of the game, every part a real process: the
// virtual X server, the rig (backend, fleet), the game started as a new user
// with a script, and the headless user it is paired with.
class OnlineGame : public ::testing::Test {
protected:
    enum class Until { Search, Started };
    // The rig, the game with the script after the new user's way into the
    // match, waited for until it searches; then the headless opponent (none
    // with a computer opponent), and, until Started, the match under way.
    void Play(const std::string& script, Until until = Until::Search, int computerOpponentAfterSeconds = 0) {
        rig = std::make_unique<OnlineMatchRig>(json{{"computerOpponentAfterSeconds", computerOpponentAfterSeconds}});
        folder = rig->folder() / "game";
        fs::create_directories(folder);
        game = startGame(*rig, folder, NEW_USER_ONLINE + script);
        ASSERT_TRUE(waitForLine(*game, std::regex("online search"), std::chrono::seconds(90))) << game->output();
        if (computerOpponentAfterSeconds == 0) opponent = rig->client("b");
        if (until == Until::Started) {
            ASSERT_TRUE(waitForLine(*game, std::regex("online match started"), std::chrono::seconds(90)))
                << game->output();
        }
    }
    // The match played to its end in the game and by the opponent, both
    // programs gone; the game's output.
    void PlayedToTheEnd(std::string& output) {
        ASSERT_TRUE(waitForLine(*game, std::regex("online match end MatchEnd"), std::chrono::seconds(600)))
            << game->output();
        ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
        ASSERT_EQ(opponent->waitForExit(std::chrono::seconds(60)), 0) << opponent->output();
        output = game->output();
    }
    // The game and the opponent took in every state the server sent.
    void TookEveryState(const std::string& output) {
        const auto sent = rig->serverSent();
        EXPECT_TRUE(rig->received("b") == sent);
        std::smatch end;
        ASSERT_TRUE(std::regex_search(output, end, std::regex("online match end MatchEnd .* states ([0-9]+)")));
        EXPECT_EQ(std::stoul(end[1]), sent.size()) << output;
    }

    testsupport::XvfbDisplay display;
    std::unique_ptr<OnlineMatchRig> rig;
    fs::path folder;
    std::unique_ptr<ProgramProcess> game, opponent;
};

}  // namespace

TEST_F(OnlineGame, TheGameIsPairedWithAHeadlessUserPlaysTheMatchToItsEndAndShowsTheResult) {
    // No computer opponent: the two users are paired with each other.
    ASSERT_NO_FATAL_FAILURE(Play("once scorer after 0.3 shot scorer.png\n"
                                 "once screen:PostMatchScreen after 1.0 shot post-match.png\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n"));

    // Paired: the pre-match screen drew the opponent, and the match played
    // to its end in the window.
    ASSERT_TRUE(waitForLine(*game, std::regex("online opponent "), std::chrono::seconds(60)))
        << game->output() << opponent->output();
    ASSERT_TRUE(waitForLine(*game, std::regex("online match end ([^ ]+) score ([0-9]+)-([0-9]+)"),
                            std::chrono::seconds(600)))
        << game->output();
    ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
    ASSERT_EQ(opponent->waitForExit(std::chrono::seconds(60)), 0) << opponent->output();
    const std::string output = game->output();
    std::smatch end;
    ASSERT_TRUE(std::regex_search(output, end, std::regex("online match end ([^ ]+) score ([0-9]+)-([0-9]+) pauses "
                                                          "([0-9]+) answers ([0-9]+) states ([0-9]+)")));
    EXPECT_EQ(end[1], "MatchEnd");
    EXPECT_EQ(rig->result("b")["end"], "MatchEnd");
    // The game took in every state the server sent, as the headless user did.
    const auto sent = rig->serverSent();
    ASSERT_GT(sent.size(), 50u);
    EXPECT_EQ(std::stoul(end[6]), sent.size()) << output;
    EXPECT_TRUE(rig->received("b") == sent);

    // The server played these two users, and the game showed the score the
    // backend recorded.
    const std::string uid = gameUid(folder);
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(rig->result("b")["opponent"], uid);
    const json result = lastBody(rig->backend(), "/GVXMatchEnd");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ((std::set<std::string>{result["homeData"]["uid"], result["awayData"]["uid"]}),
              (std::set<std::string>{uid, rig->result("b")["uid"]}));
    EXPECT_EQ(std::stoi(end[2]), result["homeGoals"].get<int>()) << output;
    EXPECT_EQ(std::stoi(end[3]), result["awayGoals"].get<int>()) << output;
    // The user's pauses were opened in the window and answered there.
    EXPECT_GT(std::stoi(end[4]), 0) << output;
    EXPECT_EQ(std::stoi(end[5]), std::stoi(end[4])) << output;

    // From the pre-match screen to the post-match screen, with the match in
    // the window between them.
    const auto names = shown(output);
    const auto pre = std::find(names.begin(), names.end(), "PreMatchScreen");
    ASSERT_NE(pre, names.end()) << output;
    EXPECT_NE(std::find(pre, names.end(), "PostMatchScreen"), names.end()) << output;
    // The menus' camera and listener rest through the match and are back
    // for the post-match screen.
    std::size_t at = 0;
    EXPECT_TRUE(gametest::InOrder(gametest::ShownAndMenuCamera(output), at,
                                  {"PreMatchScreen", "camera off", "camera on", "PostMatchScreen"}))
        << output;
    EXPECT_GT(grassShare(loadPng(folder / "match.png")), 0.6);
    EXPECT_LT(grassShare(loadPng(folder / "pre-match.png")), 0.4);
    EXPECT_LT(grassShare(loadPng(folder / "post-match.png")), 0.4);

    // The result counted for the game's user: the backend recorded it.
    const json data = BackendUserCalls(rig->backend()).call("RetrieveUserData", gameUser(rig->backend(), folder))["Userdata"];
    ASSERT_FALSE(data["GVX_LastFixtures"].empty()) << data.dump();

    // A goal the display reached brought up the scorer's pop-up over the
    // match, as the offline match does, and it went again. An own goal shows
    // no scorer: the goals the server credited to a scorer (its result's
    // line-up figures) are the ones that bring it up, and a match without
    // one shows none.
    int credited = 0;
    for (const char* side : {"homeData", "awayData"})
        for (const auto& [id, figures] : result[side]["players"].items()) credited += figures.value("GoalsScored", 0);
    const std::optional<scorerpopup::Shown> popup = scorerpopup::FirstShown(output);
    if (credited == 0) {
        EXPECT_FALSE(popup) << output;
        return;
    }
    ASSERT_TRUE(popup) << "no pop-up came up at a goal; the game wrote:\n" << output;
    EXPECT_TRUE(scorerpopup::CameAndWent(output)) << output;
    scorerpopup::ExpectAScorersPopup(*popup, 1280.0f, 720.0f);
    ASSERT_TRUE(fs::exists(folder / "scorer.png")) << "the script's picture at the pop-up";
    scorerpopup::ExpectThePlateInThePicture(loadPng(folder / "scorer.png"), *popup);
}

TEST_F(OnlineGame, AMatchWhoseServerDiesEndsInTheGameWithTheBackendsDecision) {
    ASSERT_NO_FATAL_FAILURE(
        Play("once online:end after 2.5 shot menus.png\nonce online:end after 4 quit\n", Until::Started));
    std::this_thread::sleep_for(std::chrono::seconds(5));

    const auto servers = rig->fleet().waitForServers("Allocated", 1);
    ASSERT_EQ(servers.size(), 1u);
    const pid_t server = servers[0]["pid"].get<pid_t>();
    ASSERT_GT(server, 0);
    const auto killedAt = std::chrono::steady_clock::now();
    ::kill(server, SIGKILL);

    // The game noticed, asked the backend and ended with its decision: the
    // match does not count, the reason shows, and the menus are back.
    ASSERT_TRUE(waitForLine(*game, std::regex("online match end The match server stopped. The match does not count."),
                            std::chrono::seconds(60)))
        << game->output();
    EXPECT_LT(std::chrono::steady_clock::now() - killedAt, std::chrono::seconds(30));
    const std::string uid = gameUid(folder);
    std::set<std::string> asking;
    for (const json& request : rig->backend().requests())
        if (request.value("target", std::string()) == "/GetMatchDecision")
            asking.insert(json::parse(request["body"].get<std::string>())["uid"]);
    EXPECT_TRUE(asking.count(uid)) << game->output();
    EXPECT_EQ(rig->backend().lastRequest("/GVXMatchEnd"), json());
    opponent->waitForExit(std::chrono::seconds(60));
    EXPECT_EQ(rig->result("b")["decision"], (json{{"outcome", "failed"}, {"reason", "The match server stopped."}}));

    // Back at the landing screen after the match; the match counted for nobody.
    ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
    const auto names = shown(game->output());
    const auto pre = std::find(names.begin(), names.end(), "PreMatchScreen");
    ASSERT_NE(pre, names.end());
    EXPECT_NE(std::find(pre, names.end(), "LandingScreen"), names.end()) << game->output();
    EXPECT_EQ(std::find(pre, names.end(), "PostMatchScreen"), names.end()) << game->output();
    const json data = BackendUserCalls(rig->backend()).call("RetrieveUserData", gameUser(rig->backend(), folder))["Userdata"];
    EXPECT_TRUE(data["GVX_LastFixtures"].empty()) << data.dump();
}

TEST_F(OnlineGame, AGameThatStoodStillPastTheReconnectionWindowShowsTheBackendsDecisionOnThePostMatchScreen) {
    ASSERT_NO_FATAL_FAILURE(Play("once screen:PostMatchScreen after 1.0 shot post-match.png\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n",
                                 Until::Started));
    std::this_thread::sleep_for(std::chrono::seconds(3));

    // The game stops (a phone put away): the server loses it, waits out the
    // reconnection window and ends the match for the one who stayed.
    ::kill(game->pid(), SIGSTOP);
    const int opponentEnd = opponent->waitForExit(std::chrono::seconds(180));
    ::kill(game->pid(), SIGCONT);
    ASSERT_EQ(opponentEnd, 0) << opponent->output();
    EXPECT_EQ(rig->result("b")["end"], "EndMatchDueToReconnectTimeout");

    // Back, the game finds its match gone, asks the backend and shows the
    // result it recorded: a loss for the user who left.
    ASSERT_TRUE(waitForLine(*game, std::regex("online match end decided"), std::chrono::seconds(90)))
        << game->output();
    std::smatch score;
    ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
    const std::string all = game->output();
    ASSERT_TRUE(std::regex_search(all, score, std::regex("online match decided score ([0-9]+)-([0-9]+)"))) << all;
    const json result = lastBody(rig->backend(), "/GVXMatchEnd");
    ASSERT_TRUE(result.is_object());
    const std::string uid = gameUid(folder);
    const bool home = result["homeData"]["uid"] == uid;
    EXPECT_EQ(result[home ? "homeData" : "awayData"]["disconnected"], true);
    std::set<std::string> asking;
    for (const json& request : rig->backend().requests())
        if (request.value("target", std::string()) == "/GetMatchDecision")
            asking.insert(json::parse(request["body"].get<std::string>())["uid"]);
    EXPECT_TRUE(asking.count(uid)) << all;
    const auto names = shown(all);
    const auto pre = std::find(names.begin(), names.end(), "PreMatchScreen");
    ASSERT_NE(pre, names.end());
    EXPECT_NE(std::find(pre, names.end(), "PostMatchScreen"), names.end()) << all;
    const json data = BackendUserCalls(rig->backend()).call("RetrieveUserData", gameUser(rig->backend(), folder))["Userdata"];
    ASSERT_FALSE(data["GVX_LastFixtures"].empty()) << data.dump();
    const json last = data["GVX_LastFixtures"].back();
    EXPECT_EQ(last["Result"], 1) << data.dump();  // lost
    // The post-match screen showed the score the backend recorded (the
    // quitter's rule), home first.
    EXPECT_EQ(std::stoi(score[home ? 1 : 2]), last["goalsScored"].get<int>()) << all;
    EXPECT_EQ(std::stoi(score[home ? 2 : 1]), last["goalsConceded"].get<int>()) << all;
}

TEST_F(OnlineGame, AUserNobodyIsSearchingWithPlaysTheComputerOnTheMatchServer) {
    ASSERT_NO_FATAL_FAILURE(Play("once screen:PostMatchScreen after 1.5 quit\n", Until::Search, 3));
    ASSERT_TRUE(waitForLine(*game, std::regex("online match end ([^ ]+) score"), std::chrono::seconds(600)))
        << game->output();
    ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
    const std::string output = game->output();
    EXPECT_NE(output.find("online match end MatchEnd"), std::string::npos) << output;
    // The backend gave the user the computer after its wait, on a server of the fleet.
    const json pre = lastBody(rig->backend(), "/GVXPreMatch");
    ASSERT_TRUE(pre.is_object());
    EXPECT_EQ(pre["isBot"], true);
    const json result = lastBody(rig->backend(), "/GVXMatchEnd");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["homeData"]["uid"], gameUid(folder));
    const auto names = shown(output);
    const auto prematch = std::find(names.begin(), names.end(), "PreMatchScreen");
    ASSERT_NE(prematch, names.end());
    EXPECT_NE(std::find(prematch, names.end(), "PostMatchScreen"), names.end()) << output;
    const json data = BackendUserCalls(rig->backend()).call("RetrieveUserData", gameUser(rig->backend(), folder))["Userdata"];
    EXPECT_FALSE(data["GVX_LastFixtures"].empty()) << data.dump();
}

namespace {

// The share of a banner's box (window pixels from the top-left corner) in
// the banner's colour.
template <class IsColour>
double bannerShare(const render::Texture& picture, float x, float y, float w, float h, IsColour isColour) {
    int in = 0, all = 0;
    // The picture is read back from the window bottom row first.
    for (int py = static_cast<int>(y) + 4; py < static_cast<int>(y + h) - 4; py += 2)
        for (int px = static_cast<int>(x) + 4; px < static_cast<int>(x + w) - 4; px += 4) {
            ++all;
            if (isColour(picture.GetPixel(px, picture.height() - 1 - py))) ++in;
        }
    return all ? static_cast<double>(in) / all : 0.0;
}

bool amber(const Color& c) { return c.r > 0.6f && c.g > 0.3f && c.g < 0.62f && c.b < 0.3f; }
bool blue(const Color& c) { return c.b > 0.55f && c.r < 0.3f && c.g < 0.45f; }

// Where the banners stand in the 1280 x 720 window: the opponent's across
// the top, the user's own below it.
constexpr float BANNER_X = 320, BANNER_W = 640, BANNER_H = 44, OPPONENT_Y = 16, RECONNECTING_Y = 68;

}  // namespace

TEST_F(OnlineGame, TheOpponentsBannerCountsDownWhileHeIsAwayAndSaysSoWhenHeIsBack) {
    ASSERT_NO_FATAL_FAILURE(Play("once online:banner:opponent-away after 0.3 shot away.png\n"
                                 "once online:banner:opponent-back after 0.3 shot back.png\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n",
                                 Until::Started));
    std::this_thread::sleep_for(std::chrono::seconds(4));

    // The opponent's program stands still (a phone put away): the server
    // loses him and counts down its reconnection window to the game.
    ::kill(opponent->pid(), SIGSTOP);
    const bool away = waitForLine(*game, std::regex("online banner opponent-away: .*\\(([0-9]+)/45\\)"),
                                  std::chrono::seconds(60));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ::kill(opponent->pid(), SIGCONT);
    ASSERT_TRUE(away) << game->output();

    // Back in the window: the banner says so, and the match goes on to its end.
    ASSERT_TRUE(waitForLine(*game, std::regex("online banner opponent-back: Opponent reconnected\\.\\.\\."),
                            std::chrono::seconds(60)))
        << game->output() << opponent->output();
    std::string output;
    ASSERT_NO_FATAL_FAILURE(PlayedToTheEnd(output));
    std::smatch countdown;
    ASSERT_TRUE(std::regex_search(output, countdown,
                                  std::regex("online banner opponent-away: (.*)\\(([0-9]+)/45\\)")));
    EXPECT_EQ(countdown[1], "Opponent disconnected. Waiting for them to return ") << output;
    EXPECT_LE(std::stoi(countdown[2]), 45);
    EXPECT_EQ(rig->result("b")["end"], "MatchEnd");
    // Both took in every state the server sent.
    TookEveryState(output);

    // The banner drawn across the top of the match while he was away, and
    // when he was back; the user's own banner was not.
    const render::Texture awayShot = loadPng(folder / "away.png");
    const render::Texture backShot = loadPng(folder / "back.png");
    EXPECT_GT(bannerShare(awayShot, BANNER_X, OPPONENT_Y, BANNER_W, BANNER_H, amber), 0.6);
    EXPECT_GT(bannerShare(backShot, BANNER_X, OPPONENT_Y, BANNER_W, BANNER_H, amber), 0.6);
    EXPECT_LT(bannerShare(awayShot, BANNER_X, RECONNECTING_Y, BANNER_W, BANNER_H, blue), 0.1);
    EXPECT_GT(grassShare(awayShot), 0.5);
}

TEST_F(OnlineGame, AGameThatLostItsConnectionShowsItReconnectingCatchesUpAndFinishesTheMatch) {
    ASSERT_NO_FATAL_FAILURE(Play("once online:banner:reconnecting after 0.05 shot reconnecting.png\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n",
                                 Until::Started));
    std::this_thread::sleep_for(std::chrono::seconds(4));

    // The game stands still well within the reconnection window: back, it
    // finds its connection gone, makes it again and catches up.
    ::kill(game->pid(), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(15));
    ::kill(game->pid(), SIGCONT);
    ASSERT_TRUE(waitForLine(*game, std::regex("online banner reconnecting: Reconnecting\\.\\.\\. syncing the match"),
                            std::chrono::seconds(30)))
        << game->output();
    ASSERT_TRUE(waitForLine(*game, std::regex("online caught up"), std::chrono::seconds(120))) << game->output();
    std::string output;
    ASSERT_NO_FATAL_FAILURE(PlayedToTheEnd(output));
    // The banner hid once the display had caught up.
    EXPECT_NE(output.find("online banner reconnecting: \n"), std::string::npos) << output;
    EXPECT_EQ(rig->result("b")["end"], "MatchEnd");
    TookEveryState(output);
    const render::Texture shot = loadPng(folder / "reconnecting.png");
    EXPECT_GT(bannerShare(shot, BANNER_X, RECONNECTING_Y, BANNER_W, BANNER_H, blue), 0.6);
}

TEST_F(OnlineGame, AGameStoppedMidMatchAndStartedAgainRejoinsThatMatchAndFinishesIt) {
    ASSERT_NO_FATAL_FAILURE(Play("", Until::Started));
    std::this_thread::sleep_for(std::chrono::seconds(4));

    // The game is gone mid-match (killed: nothing of it runs on its way out).
    ::kill(game->pid(), SIGKILL);
    game->waitForExit(std::chrono::seconds(10));
    const std::string first = game->output();
    // The match it was in is kept where only its user can read it.
    const fs::path saved = folder / "app" / "online-match.json";
    ASSERT_TRUE(fs::exists(saved)) << first;
    EXPECT_EQ(fs::status(saved).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const json match = json::parse(FileText(saved), nullptr, false);
    EXPECT_EQ(match.value("uid", ""), gameUid(folder));
    EXPECT_EQ(match.value("friendly", true), false) << "a division match is no friendly";

    // Started again, as the same user: it rejoins that match (no new
    // search), catches up and plays it to its end.
    game = startGame(*rig, folder,
                     "on pause after 1.2 swipe @ball @aim 0.3\n"
                     "once online:match after 1 shot rejoined.png\n"
                     "once screen:PostMatchScreen after 1.5 quit\n");
    ASSERT_TRUE(waitForLine(*game, std::regex("online rejoin 127\\.0\\.0\\.1:[0-9]+"), std::chrono::seconds(60)))
        << game->output();
    std::string output;
    ASSERT_NO_FATAL_FAILURE(PlayedToTheEnd(output));
    EXPECT_EQ(output.find("online search"), std::string::npos) << output;
    EXPECT_EQ(rig->result("b")["end"], "MatchEnd");
    EXPECT_EQ(rig->result("b")["opponent"], gameUid(folder));
    // One match on one server: the game took in every state the server
    // sent, the first ones again after its start.
    TookEveryState(output);
    EXPECT_GT(grassShare(loadPng(folder / "rejoined.png")), 0.5);
    // The result counted, and the game showed it; the saved match is gone.
    const auto names = shown(output);
    EXPECT_NE(std::find(names.begin(), names.end(), "PostMatchScreen"), names.end()) << output;
    EXPECT_FALSE(fs::exists(saved));
    const json data = BackendUserCalls(rig->backend()).call("RetrieveUserData", gameUser(rig->backend(), folder))["Userdata"];
    EXPECT_EQ(data["GVX_LastFixtures"].size(), 1u) << data.dump();
}

TEST_F(OnlineGame, AnEmoteTheUserSendsGoesThroughTheServerAndShowsOnHisSide) {
    // The emote button (top-right), emote 2 of the panel below it; again
    // at once, while the panel is locked.
    ASSERT_NO_FATAL_FAILURE(Play("once online:match after 2 tap 1209 36\n"
                                 "once online:match after 2.5 shot panel.png\n"
                                 "once online:match after 2.7 tap 1209 144\n"
                                 "once online:emote after 0.3 shot emote.png\n"
                                 "once online:match after 3.5 tap 1209 36\n"
                                 "once online:match after 3.8 tap 1209 144\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n"));
    ASSERT_TRUE(waitForLine(*game, std::regex("online emote received side [01] id 2"), std::chrono::seconds(120)))
        << game->output();
    std::string output;
    ASSERT_NO_FATAL_FAILURE(PlayedToTheEnd(output));

    // Sent once (the panel was locked for the second tap), and shown on
    // the side the server says the sender plays.
    std::size_t sent = 0;
    for (std::size_t at = output.find("online emote sent 2"); at != std::string::npos;
         at = output.find("online emote sent", at + 1))
        ++sent;
    EXPECT_EQ(sent, 1u) << output;
    const json result = lastBody(rig->backend(), "/GVXMatchEnd");
    ASSERT_TRUE(result.is_object());
    const int side = result["homeData"]["uid"] == gameUid(folder) ? 0 : 1;
    EXPECT_NE(output.find("online emote received side " + std::to_string(side) + " id 2"), std::string::npos)
        << output;
    // As pixels: the open panel's tiles (emote 2 red, emote 5 purple), then
    // emote 2's red tile in the sender's bubble below the score panel, the
    // other bubble empty and the panel closed.
    const auto red = [](const Color& c) { return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f; };
    const auto purple = [](const Color& c) { return c.r > 0.55f && c.b > 0.65f && c.g < 0.45f; };
    const render::Texture panel = loadPng(folder / "panel.png");
    EXPECT_GT(bannerShare(panel, 1185, 120, 48, 48, red), 0.5);
    EXPECT_GT(bannerShare(panel, 1185, 288, 48, 48, purple), 0.5);
    const render::Texture shot = loadPng(folder / "emote.png");
    const float own = side == 0 ? 16 : 268, other = side == 0 ? 268 : 16;
    EXPECT_GT(bannerShare(shot, own, 64, 48, 48, red), 0.5);
    EXPECT_LT(bannerShare(shot, other, 64, 48, 48, red), 0.1);
    EXPECT_LT(bannerShare(shot, 1185, 288, 48, 48, purple), 0.1);  // the panel closed on sending
}

TEST_F(OnlineGame, TheUserAsksForATacticsPauseAndBringsASubstituteOnThroughTheServer) {
    // The tactics button, then in the in-match tactics screen a bench card
    // the swap rule allows there (the saved line-up's bench may hold a
    // keeper) dragged onto the sixth on the pitch, and continue; the
    // half-time break that follows counts the substitutions afresh.
    ASSERT_NO_FATAL_FAILURE(Play("once online:match after 2 tap 1086 36\n"
                                 "once online:tactics after 0.5 shot tactics.png\n"
                                 "once online:tactics after 1 swipe @tactics-bench-for-5 @tactics-pitch-5 0.6\n"
                                 "once online:tactics after 2.2 shot swapped.png\n"
                                 "once online:tactics after 2.6 tap @tactics-continue\n"
                                 "once screen:PostMatchScreen after 1.5 quit\n"));
    ASSERT_TRUE(waitForLine(*game, std::regex("online tactics (taken|refused.*)\n"), std::chrono::seconds(120)))
        << game->output();
    std::string output;
    ASSERT_NO_FATAL_FAILURE(PlayedToTheEnd(output));
    // Asked, opened by the server, sent, and taken: the engine and the
    // backend made the substitution.
    for (const char* step : {"online tactics asked", "online tactics open", "online tactics sent", "online tactics taken"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
    const json sub = rig->backend().lastRequest("/GVXMatchSubstitute");
    ASSERT_TRUE(sub.is_object());
    const json body = json::parse(sub["body"].get<std::string>());
    EXPECT_EQ(body["playerIDs"].size(), 1u) << body.dump();
    // The first half's substitution counts until the half-time break ends;
    // then the second half has its three again, once.
    EXPECT_NE(output.find("online tactics half time over: substitutions counted again (1 used before)"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("substitutions counted again"), output.rfind("substitutions counted again")) << output;
    EXPECT_LT(output.find("online tactics taken"), output.find("substitutions counted again")) << output;
    EXPECT_EQ(rig->result("b")["end"], "MatchEnd");
    EXPECT_TRUE(rig->received("b") == rig->serverSent());
    // As pixels: the screen's pitch over the match; after the drop the
    // sixth pitch card shows another player while the fifth keeps its own
    // (where the game said they stand).
    std::smatch where;
    ASSERT_TRUE(std::regex_search(output, where, std::regex("online tactics points([^\n]*)\n")));
    auto pointOf = [&where](const std::string& name) {
        std::smatch p;
        const std::string line = where[1];
        EXPECT_TRUE(std::regex_search(line, p, std::regex(" " + name + "=(\\d+),(\\d+)"))) << name;
        return std::pair<int, int>{std::stoi(p[1]), std::stoi(p[2])};
    };
    const auto [p5x, p5y] = pointOf("tactics-pitch-5");
    const auto [p4x, p4y] = pointOf("tactics-pitch-4");
    const auto pitch = [](const Color& c) {
        return std::abs(c.r - 0x2E / 255.0f) < 0.06f && std::abs(c.g - 0x7D / 255.0f) < 0.06f &&
               std::abs(c.b - 0x32 / 255.0f) < 0.06f;
    };
    const render::Texture open = loadPng(folder / "tactics.png");
    EXPECT_GT(bannerShare(open, 300, 100, 100, 60, pitch), 0.5);
    const render::Texture swapped = loadPng(folder / "swapped.png");
    auto differing = [&](int cx, int cy) {
        int n = 0;
        for (int y = cy - 40; y < cy + 40; ++y)
            for (int x = cx - 30; x < cx + 30; ++x) {
                const Color a = open.GetPixel(x, 719 - y), b = swapped.GetPixel(x, 719 - y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
            }
        return n;
    };
    EXPECT_GT(differing(p5x, p5y), 40) << "the substitute's card stands at the sixth place";
    EXPECT_LT(differing(p4x, p4y), 10) << "the fifth place keeps its card";
}
