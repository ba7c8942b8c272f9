// A hosted match against the computer end to end, every part a real process
// on loopback: a backend configured for computer opponents asks the fleet
// for a server for one user, that user's headless client joins and plays the
// match to its end, and the result is recorded for that user alone.
#include "net/server/ServerToken.h"
#include "support/BackendUserCalls.h"
#include "support/FileText.h"
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

#include <regex>

using nlohmann::json;

namespace {

// The verified claims of the match server's token on a recorded request.
// (The record keeps no signature; the backend answered the call, so it
// verified the signature.)
json bearerClaims(const BackendProcess&, const json& request) {
    for (const auto& header : request["headers"])
        if (header[0] == "Authorization") return BackendProcess::recordedClaims(header[1].get<std::string>());
    return json();
}

}  // namespace

TEST(ComputerMatch, OneClientMatchmakesAgainstTheComputerAndOnlyItsRecordTakesTheResult) {
    OnlineMatchRig rig(json{{"computerOpponents", true}});
    BackendUserCalls users(rig.backend());
    const BackendUser bystander = users.signIn();
    const json bystanderBefore = users.call("RetrieveUserData", bystander)["Userdata"];

    auto client = rig.client("a");
    ASSERT_EQ(client->waitForExit(std::chrono::seconds(480)), 0) << client->output();
    const json outcome = rig.result("a");
    EXPECT_EQ(outcome["end"], "MatchEnd") << FileText(rig.folder() / "a.out");
    EXPECT_GT(rig.received("a").size(), 50u);
    EXPECT_EQ(rig.received("a"), rig.serverSent());

    // The server's tokens mark the match and name the user alone: no
    // "awayUID" before the match, a null one at its end.
    const json pre = bearerClaims(rig.backend(), rig.backend().lastRequest("/GVXPreMatch"));
    ASSERT_TRUE(pre.is_object()) << pre;
    EXPECT_EQ(pre["isBot"], true);
    EXPECT_EQ(pre["homeUID"], outcome["uid"]);
    EXPECT_FALSE(pre.contains("awayUID"));
    const json ended = rig.backend().lastRequest("/GVXMatchEnd");
    ASSERT_TRUE(ended.is_object());
    const json end = bearerClaims(rig.backend(), ended);
    ASSERT_TRUE(end.is_object()) << end;
    EXPECT_EQ(end["isBot"], true);
    EXPECT_TRUE(end.contains("awayUID") && end["awayUID"].is_null()) << end;
    const json result = json::parse(ended["body"].get<std::string>());
    EXPECT_EQ(result["isBot"], true);
    EXPECT_EQ(result["homeData"]["uid"], outcome["uid"]);
    EXPECT_FALSE(result["awayData"].contains("uid"));

    // The result counts for the user, against the backend's computer club.
    const json saved = json::parse(FileText(rig.folder() / "a.identity.json"));
    const BackendUser player{saved["uid"], saved["idToken"]};
    ASSERT_EQ(player.uid, outcome["uid"]);
    const json data = users.call("RetrieveUserData", player)["Userdata"];
    ASSERT_EQ(data["GVX_LastFixtures"].size(), 1u) << data.dump();
    const json fixture = data["GVX_LastFixtures"][0];
    EXPECT_EQ(fixture["opponentName"], "Computer");
    EXPECT_EQ(fixture["goalsScored"], result["homeGoals"]);
    EXPECT_EQ(fixture["goalsConceded"], result["awayGoals"]);
    EXPECT_EQ(data["GVX_Division"]["GamesPlayed"], 1);
    // The client's end-of-match message brought the user's rewards: the cash
    // its record was credited, and a pack for a win only.
    const json rewards = outcome["rewards"];
    ASSERT_TRUE(rewards.is_object()) << outcome.dump();
    EXPECT_EQ(rewards["cashAmount"],
              data["GVX_Cash"].get<std::int64_t>() - bystanderBefore["GVX_Cash"].get<std::int64_t>());
    EXPECT_EQ(rewards["matchReward"].is_object(), fixture["Result"] == 0) << rewards.dump();

    // No other record took it: the computer side is no user.
    EXPECT_EQ(users.call("RetrieveUserData", bystander)["Userdata"]["GVX_Division"],
              bystanderBefore["GVX_Division"]);
    EXPECT_NO_THROW(rig.fleet().process().waitFor(std::regex("gs-1 ended with status 0")))
        << rig.fleet().process().output();
}
