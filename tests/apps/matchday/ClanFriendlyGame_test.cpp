// A clan friendly in the game, every part a real process on loopback: the
// backend with its chat server, the fleet with its match servers, a headless
// clan member who challenges, and the game in a window under a virtual X
// server. The game's user accepts the challenge in the clan screen; both
// search the friendly, the backend pairs them on one server, the game plays
// the match the server streams to its end, and the backend settles the wager
// on the server's signed result.
#include "clans/chat/NatsChatService.h"
#include "support/BackendUserCalls.h"
#include "support/ChatServerProcess.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/OnlineMatchRig.h"
#include "support/StoredRecord.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// A new user's way from the splash to the first match day (taps on the real
// screens' buttons in the 1280 x 720 window, tests/support/GameProgram.h);
// the game stops there.
const std::string NEW_USER_UP_TO_MATCH_DAY = gametest::NewUserUpToTheMatchDayWithClub("Friendly FC");

// The game with a script, headless or in the virtual X server's window.
std::unique_ptr<ProgramProcess> startGame(OnlineMatchRig& rig, const fs::path& folder, const std::string& name,
                                          const std::string& script, std::vector<std::string> extra) {
    const fs::path scriptFile = folder / (name + ".script");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args{"--backend", rig.backend().baseAddress(), "--ca", rig.backend().caFile().string(),
                                  "--app-data", (folder / "app").string(), "--script", scriptFile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // Mesa leaves its drivers' allocations at exit: no leak check for a
    // windowed program in the sanitizer build.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string kept = asan ? asan : "";
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    auto game = std::make_unique<ProgramProcess>(MATCHDAY_BINARY, args, folder / (name + ".out"));
    if (asan) ::setenv("ASAN_OPTIONS", kept.c_str(), 1);
    else ::unsetenv("ASAN_OPTIONS");
    return game;
}

// The game's user as the backend knows him, with a fresh identity token.
BackendUser gameUser(const BackendProcess& backend, const fs::path& folder) {
    const json identity = json::parse(FileText(folder / "app" / "identity.json"), nullptr, false);
    const json reply = BackendUserCalls(backend).post(
        "RefreshIdToken", {{"uid", identity.value("uid", "")}, {"refreshToken", identity.value("refreshToken", "")}});
    return {identity.value("uid", ""), reply.value("idToken", "")};
}

// A signed-in test user whose identity file the headless client goes on with.
BackendUser signInAs(const OnlineMatchRig& rig, const BackendUserCalls& calls, const std::string& name) {
    const json reply = calls.post("SignInAnonymously", {{"deviceId", name}, {"testAccount", true}});
    if (!reply.is_object() || !reply.value("success", false)) throw std::runtime_error("sign-in failed");
    std::ofstream(rig.folder() / (name + ".identity.json"))
        << json{{"uid", reply["uid"]}, {"idToken", reply["idToken"]}, {"refreshToken", reply["refreshToken"]}}.dump();
    return {reply["uid"], reply["idToken"]};
}

json userdata(const BackendUserCalls& calls, const BackendUser& user) {
    return calls.call("RetrieveUserData", user)["Userdata"];
}

bool waitForLine(ProgramProcess& program, const std::regex& pattern, std::chrono::seconds limit) {
    try {
        program.waitFor(pattern, limit);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The landing screen's "CLANS" and, in the clan screen's chat, the accept
// button of the challenge when it is the chat's first line and when it is
// its second (below the challenger's joining, which the chat may list
// first); a tap beside it lands on the other line and does nothing.
constexpr const char* CLANS = "239 345";
constexpr const char* ACCEPT_FIRST = "773 314";
constexpr const char* ACCEPT_SECOND = "773 362";

// A member on the clan's chat channel, as his game keeps him there while it
// runs: his chat, pumped on a thread of its own until he goes.
class ChatPresence {
public:
    ChatPresence(int port, std::int64_t clan, const std::string& uid, const std::string& token)
        : chat_("nats://127.0.0.1:" + std::to_string(port)) {
        chat_.SetUserId("clan" + std::to_string(clan) + "." + uid);
        const clans::ChatStatus status = chat_.SetToken(token);
        if (status.error) throw std::runtime_error("the chat refused the member's token: " + status.text);
        chat_.Subscribe({"clan" + std::to_string(clan) + ".chat"}, true);
        pump_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop_) {
                chat_.Pump(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~ChatPresence() {
        stop_ = true;
        pump_.join();
    }

private:
    clans::NatsChatService chat_;
    std::atomic<bool> stop_{false};
    std::thread pump_;
};

}  // namespace

TEST(ClanFriendlyGame, AChallengeAcceptedInTheClanScreenIsPlayedOnlineAndTheServersResultSettlesTheWager) {
    const int chatPort = ChatServerProcess::FreePort();
    OnlineMatchRig rig(json{{"computerOpponentAfterSeconds", 1}, {"chatPort", chatPort}});
    ChatServerProcess chat(rig.backend().folder() / "data" / "chat" / "chat.conf", rig.backend().folder());
    BackendUserCalls calls(rig.backend());
    const fs::path folder = rig.folder() / "game";
    fs::create_directories(folder);

    // The game's user, made in the game as a new user makes it.
    {
        auto made = startGame(rig, folder, "new", NEW_USER_UP_TO_MATCH_DAY, {"--headless"});
        ASSERT_EQ(made->waitForExit(std::chrono::seconds(120)), 0) << made->output();
    }
    const BackendUser player = gameUser(rig.backend(), folder);
    ASSERT_FALSE(player.uid.empty());
    // His clan, founded for the credits he is given, which the headless
    // challenger joins; the challenger posts a friendly for a wager of 50.
    const BackendUser challenger = signInAs(rig, calls, "home");
    // His line-up: sixteen of his players (a friendly needs a full one).
    editStoredRecord(rig.backend(), player.uid, [](json& r) {
        r["Userdata"]["Credits"] = 200;
        r["Userdata"]["GVX_Cash"] = 1000;
        json lineUp = json::array();
        for (const auto& [id, owned] : r["Userdata"]["GVX_Players"].items())
            if (lineUp.size() < 16) lineUp.push_back(std::stoi(id));
        r["Userdata"]["GVX_Tactics"]["LineUp"] = lineUp;
    });
    const json clanBody = {{"clanName", "Friendly Rivals"}, {"clanDescription", "d"}, {"badgeID", 1},
                           {"nameplateID", 1}, {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}};
    const std::int64_t clan = calls.call("CreateClan", player, clanBody)["data"]["clan"]["ClanID"];
    giveClanJoiningMatches(rig.backend(), challenger.uid);
    const std::string challengerToken = calls.call("JoinClan", challenger, {{"clanID", clan}})["data"]["pubnubToken"];
    // The challenger stays on the clan's chat channel, where the game looks
    // for him when the challenge is accepted.
    const ChatPresence challengerThere(chatPort, clan, challenger.uid, challengerToken);
    const json created = calls.call("CreateClanFriendlyMatch", challenger, {{"clanID", clan}, {"wager", 1}});
    ASSERT_TRUE(created.value("success", false)) << created.dump();
    const std::string friendly = created["friendlyMatchID"];
    const std::int64_t cashBefore = userdata(calls, player)["GVX_Cash"];

    // In the window: the clan screen, the challenge accepted there, the
    // friendly searched and played to its end.
    testsupport::XvfbDisplay display;
    auto game = startGame(rig, folder, "friendly",
                          std::string("once screen:LandingScreen after 0.5 tap ") + CLANS + "\n"
                          "once screen:ClanHomeScreen after 2.5 shot clan.png\n"
                          "once screen:ClanHomeScreen after 3.0 tap " + ACCEPT_FIRST + "\n"
                          "once screen:ClanHomeScreen after 3.6 tap " + ACCEPT_SECOND + "\n"
                          "on pause after 1.2 swipe @ball @aim 0.3\n"
                          "once online:match after 3 shot match.png\n"
                          "once screen:PostMatchScreen after 1.5 quit\n",
                          {"--shots", folder.string(), "--online", "--match-speed", "6", "--chat-server",
                           "nats://127.0.0.1:" + std::to_string(chatPort)});
    const auto asked = [&rig] {
        std::string targets;
        for (const json& request : rig.backend().requests()) targets += request.value("target", std::string()) + " ";
        return targets;
    };
    ASSERT_TRUE(waitForLine(*game, std::regex("online search friendly " + friendly), std::chrono::seconds(90)))
        << game->output() << "\nthe backend was asked: " << asked();
    auto opponent = rig.client("home", {"--friendly", friendly, "--clan", std::to_string(clan), "--wager-tier", "1"});
    // The match the game is in is kept as a friendly, so that a game
    // started again during it ends it with a friendly's steps.
    ASSERT_TRUE(waitForLine(*game, std::regex("online match started"), std::chrono::seconds(300)))
        << game->output() << opponent->output();
    const json saved = json::parse(FileText(folder / "app" / "online-match.json"), nullptr, false);
    EXPECT_EQ(saved.value("friendly", false), true) << saved.dump();
    ASSERT_TRUE(waitForLine(*game, std::regex("online match end ([^ ]+) score"), std::chrono::seconds(600)))
        << game->output() << opponent->output();
    ASSERT_EQ(game->waitForExit(std::chrono::seconds(60)), 0) << game->output();
    ASSERT_EQ(opponent->waitForExit(std::chrono::seconds(60)), 0) << opponent->output();
    const std::string output = game->output();
    EXPECT_NE(output.find("online match end MatchEnd"), std::string::npos) << output;
    EXPECT_EQ(rig.result("home")["end"], "MatchEnd");

    // The accept went to the backend from the clan screen, and the game
    // searched the friendly with its clan keys.
    const json accepted = rig.backend().lastRequest("/AcceptClanFriendlyMatch");
    ASSERT_TRUE(accepted.is_object());
    EXPECT_EQ(json::parse(accepted["body"].get<std::string>())["friendlyMatchID"], friendly);
    int searches = 0;  // the game's and the challenger's
    for (const json& request : rig.backend().requests()) {
        if (request.value("target", std::string()) != "/StartMatchmaking") continue;
        const json body = json::parse(request["body"].get<std::string>());
        if (body.value("creatorUID", std::string()) == friendly && body.value("matchType", -1) == 1 &&
            body.value("clanId", std::int64_t{-1}) == clan && !body.contains("divid"))
            ++searches;
    }
    EXPECT_GE(searches, 2);

    // The server's result reached the backend as a friendly between the two,
    // and the wager went by its score: 100 to the winner, 50 back each at a draw.
    const json ended = rig.backend().lastRequest("/GVXMatchEnd");
    ASSERT_TRUE(ended.is_object());
    const json result = json::parse(ended["body"].get<std::string>());
    EXPECT_EQ(result["matchType"], 1);
    EXPECT_EQ((std::set<std::string>{result["homeData"]["uid"], result["awayData"]["uid"]}),
              (std::set<std::string>{player.uid, challenger.uid}));
    const bool playerHome = result["homeData"]["uid"] == player.uid;
    const int mine = result[playerHome ? "homeData" : "awayData"]["goals"],
              theirs = result[playerHome ? "awayData" : "homeData"]["goals"];
    const std::int64_t won = mine > theirs ? 100 : mine == theirs ? 50 : 0;
    EXPECT_EQ(userdata(calls, player)["GVX_Cash"], cashBefore - 50 + won) << output;
    const json data = userdata(calls, player);
    EXPECT_EQ(data["GVX_Division"].value("GamesPlayed", 0), 0) << data["GVX_Division"].dump();

    // The opponent was found on the chat channel ("accepted" toast), and
    // after the match the friendly's own post-match steps ran: no division
    // record, the active challenge cleared.
    EXPECT_NE(output.find("ClanHub - toast gvx-accepted-your-challenge"), std::string::npos) << output;
    EXPECT_EQ(output.find("ClanHub - toast gvx-opponent-not"), std::string::npos) << output;
    EXPECT_LT(output.find("ClanHub - toast gvx-accepted-your-challenge"), output.find("online search friendly")) << output;
    EXPECT_NE(output.find("online friendly post-match"), std::string::npos) << output;
    EXPECT_NE(output.find("online friendly over: no active challenge"), std::string::npos) << output;
}
