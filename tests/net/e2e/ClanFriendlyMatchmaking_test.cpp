// Two clan members' accepted friendly through matchmaking, every part a
// real process on loopback: both headless clients search for the friendly
// with its clan keys, the backend pairs the two on one server from the
// fleet, and each gets its own player session there.
#include "support/FileText.h"
#include "support/OnlineMatchRig.h"
#include "support/StoredRecord.h"
#include "support/BackendUserCalls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

}  // namespace

TEST(ClanFriendlyMatchmaking, TheTwoPlayersOfAnAcceptedFriendlyMeetOnOneServer) {
    OnlineMatchRig rig(json{{"computerOpponentAfterSeconds", 1}});
    BackendUserCalls calls(rig.backend());
    const BackendUser home = signInAs(rig, calls, "home"), away = signInAs(rig, calls, "away");
    editStoredRecord(rig.backend(), home.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    const json clanBody = {{"clanName", "Friendly Rivals"}, {"clanDescription", "d"}, {"badgeID", 1},
                           {"nameplateID", 1}, {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}};
    const std::int64_t clan = calls.call("CreateClan", home, clanBody)["data"]["clan"]["ClanID"];
    calls.call("JoinClan", away, {{"clanID", clan}});
    const json created = calls.call("CreateClanFriendlyMatch", home, {{"clanID", clan}, {"wager", 1}});
    ASSERT_TRUE(created.value("success", false)) << created.dump();
    const std::string friendly = created["friendlyMatchID"];
    ASSERT_TRUE(calls.call("AcceptClanFriendlyMatch", away, {{"friendlyMatchID", friendly}}).value("success", false));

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
    first->stop();
    second->stop();
    ASSERT_TRUE(found("home") && found("away")) << first->output() << second->output();

    const json a = json::parse(FileText(rig.folder() / "home.session.json")),
               b = json::parse(FileText(rig.folder() / "away.session.json"));
    EXPECT_EQ(a["port"], b["port"]);
    EXPECT_GT(a["port"].get<int>(), 0);
    EXPECT_NE(a["playerSessionId"], b["playerSessionId"]);
    const json servers = rig.fleet().get("/servers")["servers"];
    ASSERT_EQ(servers.size(), 1u) << servers.dump();
    EXPECT_EQ(json::parse(servers[0]["session"]["matchmakerData"].get<std::string>())["teams"].size(), 2u);

    // The clients asked for the friendly with its clan keys.
    const json asked = json::parse(rig.backend().lastRequest("/StartMatchmaking")["body"].get<std::string>());
    EXPECT_EQ(asked["matchType"], 1);
    EXPECT_EQ(asked["clanId"], clan);
    EXPECT_EQ(asked["wagerTier"], 1);
    EXPECT_EQ(asked["creatorUID"], friendly);
    EXPECT_FALSE(asked.contains("divid"));
}
