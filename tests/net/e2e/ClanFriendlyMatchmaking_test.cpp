// Two clan members' accepted friendly through matchmaking, every part a
// real process on loopback: both headless clients search for the friendly
// with its clan keys, the backend pairs the two on one server from the
// fleet, each gets its own player session there, and the two play the
// match to its end. The server's result reaches the backend as a friendly:
// it counts for no division and settles the wager on its score, whatever
// the challenger's client reports afterwards.
#include "support/FileText.h"
#include "support/OnlineMatchRig.h"
#include "support/StoredRecord.h"
#include "support/BackendUserCalls.h"
#include "net/server/ServerBackendCalls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

using nlohmann::json;

namespace {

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

// A clan that `leader` founds (for the credits it is given) and `member` joins.
std::int64_t clanOfTwo(OnlineMatchRig& rig, const BackendUserCalls& calls, const BackendUser& leader,
                       const BackendUser& member) {
    editStoredRecord(rig.backend(), leader.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    const json clanBody = {{"clanName", "Friendly Rivals"}, {"clanDescription", "d"}, {"badgeID", 1},
                           {"nameplateID", 1}, {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}};
    const std::int64_t clan = calls.call("CreateClan", leader, clanBody)["data"]["clan"]["ClanID"];
    giveClanJoiningMatches(rig.backend(), member.uid);
    calls.call("JoinClan", member, {{"clanID", clan}});
    return clan;
}

}  // namespace

TEST(ClanFriendlyMatchmaking, TheTwoPlayersOfAnAcceptedFriendlyPlayItOnOneServerAndItsResultSettlesTheWager) {
    OnlineMatchRig rig(json{{"computerOpponentAfterSeconds", 1}});
    BackendUserCalls calls(rig.backend());
    const BackendUser home = signInAs(rig, calls, "home"), away = signInAs(rig, calls, "away");
    const std::int64_t clan = clanOfTwo(rig, calls, home, away);
    const json created = calls.call("CreateClanFriendlyMatch", home, {{"clanID", clan}, {"wager", 1}});
    ASSERT_TRUE(created.value("success", false)) << created.dump();
    const std::string friendly = created["friendlyMatchID"];
    ASSERT_TRUE(calls.call("AcceptClanFriendlyMatch", away, {{"friendlyMatchID", friendly}}).value("success", false));
    const std::int64_t staked = userdata(calls, home)["GVX_Cash"], awayStaked = userdata(calls, away)["GVX_Cash"];
    // Before a server has played it, the challenger's report settles nothing.
    const json early = calls.call("UpdateClanFriendlyMatch", home,
                                  {{"friendlyMatchID", friendly}, {"homeGoals", 9}, {"awayGoals", 0}, {"matchComplete", true}});
    EXPECT_FALSE(early.value("success", true)) << early.dump();
    EXPECT_EQ(userdata(calls, home)["GVX_Cash"], staked);

    const std::vector<std::string> asFriendly = {"--friendly", friendly, "--clan", std::to_string(clan), "--wager-tier", "1"};
    auto first = rig.client("home", asFriendly);
    // The first waits past the computer's time: a friendly waits for its opponent.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(std::filesystem::exists(rig.folder() / "home.session.json"));
    auto second = rig.client("away", asFriendly);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto found = [&](const std::string& name) { return std::filesystem::exists(rig.folder() / (name + ".session.json")); };
    while (!(found("home") && found("away")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(found("home") && found("away")) << first->output() << second->output();
    const json servers = rig.fleet().get("/servers")["servers"];
    ASSERT_EQ(servers.size(), 1u) << servers.dump();
    EXPECT_EQ(json::parse(servers[0]["session"]["matchmakerData"].get<std::string>())["teams"].size(), 2u);

    ASSERT_EQ(first->waitForExit(std::chrono::seconds(480)), 0) << first->output();
    ASSERT_EQ(second->waitForExit(std::chrono::seconds(30)), 0) << second->output();
    EXPECT_EQ(rig.result("home")["end"], "MatchEnd");
    EXPECT_EQ(rig.result("away")["end"], "MatchEnd");

    const json a = json::parse(FileText(rig.folder() / "home.session.json")),
               b = json::parse(FileText(rig.folder() / "away.session.json"));
    EXPECT_EQ(a["port"], b["port"]);
    EXPECT_GT(a["port"].get<int>(), 0);
    EXPECT_NE(a["playerSessionId"], b["playerSessionId"]);
    // The clients asked for the friendly with its clan keys.
    const json asked = json::parse(rig.backend().lastRequest("/StartMatchmaking")["body"].get<std::string>());
    EXPECT_EQ(asked["matchType"], 1);
    EXPECT_EQ(asked["clanId"], clan);
    EXPECT_EQ(asked["wagerTier"], 1);
    EXPECT_EQ(asked["creatorUID"], friendly);
    EXPECT_FALSE(asked.contains("divid"));

    // The server's result reached the backend as a friendly between the two.
    const json ended = rig.backend().lastRequest("/GVXMatchEnd");
    ASSERT_TRUE(ended.is_object());
    const json result = json::parse(ended["body"].get<std::string>());
    EXPECT_EQ(result["matchType"], 1);
    EXPECT_EQ(result["isBot"], false);
    const std::set<std::string> users = {result["homeData"]["uid"], result["awayData"]["uid"]};
    EXPECT_EQ(users, (std::set<std::string>{home.uid, away.uid}));

    // No division counts it; the wager (50 each) went by the server's score.
    const bool challengerHome = result["homeData"]["uid"] == home.uid;
    const int mine = result[challengerHome ? "homeData" : "awayData"]["goals"],
              theirs = result[challengerHome ? "awayData" : "homeData"]["goals"];
    const std::int64_t won = mine > theirs ? 100 : mine == theirs ? 50 : 0;
    for (const auto* user : {&home, &away}) {
        const json data = userdata(calls, *user);
        EXPECT_EQ(data["GVX_Division"].value("GamesPlayed", 0), 0) << data["GVX_Division"].dump();
        EXPECT_EQ(data["SeasonalData"].value("Wins", 0) + data["SeasonalData"].value("Draws", 0) +
                      data["SeasonalData"].value("Losses", 0),
                  0);
    }
    EXPECT_EQ(userdata(calls, home)["GVX_Cash"], staked + won);
    EXPECT_EQ(userdata(calls, away)["GVX_Cash"], awayStaked + 100 - won);
    // Each client was told the stakes it took, and no pack.
    EXPECT_EQ(rig.result("home")["rewards"]["cashAmount"], won) << rig.result("home").dump();
    EXPECT_EQ(rig.result("away")["rewards"]["cashAmount"], 100 - won) << rig.result("away").dump();
    for (const char* client : {"home", "away"}) EXPECT_TRUE(rig.result(client)["rewards"]["matchReward"].is_null());

    // The challenger's report afterwards is answered with the server's score and pays nothing more.
    const json late = calls.call("UpdateClanFriendlyMatch", home,
                                 {{"friendlyMatchID", friendly}, {"homeGoals", theirs + 3}, {"awayGoals", 0}, {"matchComplete", true}});
    ASSERT_TRUE(late.value("success", false)) << late.dump();
    EXPECT_EQ(late["homeGoals"], mine);
    EXPECT_EQ(late["awayGoals"], theirs);
    EXPECT_EQ(userdata(calls, home)["GVX_Cash"], staked + won);
    EXPECT_EQ(userdata(calls, away)["GVX_Cash"], awayStaked + 100 - won);
}

namespace {

// The backend's calls as the match server makes them, signed with its key.
net::server::ServerBackendCalls serverCalls(OnlineMatchRig& rig) {
    return net::server::ServerBackendCalls({.baseAddress = rig.backend().baseAddress(),
                                            .caFile = rig.backend().caFile().string(),
                                            .privateKeyPem = rig.backend().matchServerPrivateKey(),
                                            .issuer = {},
                                            .timeoutMs = 10000});
}

}  // namespace

// Without clients: the two players' tickets are paired by the backend onto a
// server from the fleet, and the test posts what that server would.
TEST(ClanFriendlyMatchmaking, TheServersResultCountsFromTheChallengersSideAndAFailedFriendlyReturnsTheStakes) {
    OnlineMatchRig rig;
    BackendUserCalls calls(rig.backend());
    const BackendUser challenger = signInAs(rig, calls, "home"), opponent = signInAs(rig, calls, "away");
    const std::int64_t clan = clanOfTwo(rig, calls, challenger, opponent);
    // A friendly (25 each) paired onto a game session; the server's sides as given.
    auto pairedFriendly = [&]() -> std::pair<std::string, std::string> {
        const std::string friendly = calls.call("CreateClanFriendlyMatch", challenger, {{"clanID", clan}, {"wager", 0}})["friendlyMatchID"];
        EXPECT_TRUE(calls.call("AcceptClanFriendlyMatch", opponent, {{"friendlyMatchID", friendly}}).value("success", false));
        const json keys = {{"matchType", 1}, {"clanId", clan}, {"wagerTier", 0}, {"creatorUID", friendly}};
        calls.call("StartMatchmaking", challenger, keys);
        const json paired = calls.call("StartMatchmaking", opponent, keys);
        EXPECT_EQ(paired["status"], "COMPLETED") << paired.dump();
        return {friendly, paired["match"].value("gameSessionId", std::string())};
    };
    const auto cash = [&](const BackendUser& user) { return userdata(calls, user)["GVX_Cash"].get<std::int64_t>(); };
    const std::int64_t before = cash(challenger), opponentBefore = cash(opponent);
    const auto backend = serverCalls(rig);

    // The challenger played away and won 2-1 there.
    const auto [won, wonSession] = pairedFriendly();
    const net::server::MatchUsers swapped{opponent.uid, challenger.uid, wonSession};
    const auto ended = backend.MatchEnd(swapped, {{"homeGoals", 1}, {"awayGoals", 2}, {"matchType", 1}});
    ASSERT_TRUE(ended.ok);
    // Each side's rewards are the stakes it took: the winner both, the loser none; no pack.
    EXPECT_EQ(ended.reply["resultData"], (json{{"homeRewards", {{"cashAmount", 0}}}, {"awayRewards", {{"cashAmount", 50}}}}))
        << ended.reply.dump();
    EXPECT_EQ(cash(challenger), before + 25);
    EXPECT_EQ(cash(opponent), opponentBefore - 25);
    const json report = calls.call("UpdateClanFriendlyMatch", challenger,
                                   {{"friendlyMatchID", won}, {"homeGoals", 0}, {"awayGoals", 0}, {"matchComplete", true}});
    EXPECT_EQ(report["homeGoals"], 2) << report.dump();
    EXPECT_EQ(report["awayGoals"], 1);

    // A friendly whose match failed gives each player the stake back and is over.
    const auto [failed, failedSession] = pairedFriendly();
    EXPECT_EQ(cash(challenger), before);
    ASSERT_TRUE(backend.MatchFailure({challenger.uid, opponent.uid, failedSession}, "",
                                     {{"isBot", false}, {"homesubs", json::array()}, {"awaysubs", json::array()}})
                    .ok);
    EXPECT_EQ(cash(challenger), before + 25);
    EXPECT_EQ(cash(opponent), opponentBefore - 25);
    EXPECT_FALSE(calls.call("UpdateClanFriendlyMatch", challenger,
                            {{"friendlyMatchID", failed}, {"homeGoals", 1}, {"awayGoals", 0}, {"matchComplete", true}})
                     .value("success", true));
    for (const auto* user : {&challenger, &opponent})
        EXPECT_EQ(userdata(calls, *user)["GVX_Division"].value("GamesPlayed", 0), 0);
}
