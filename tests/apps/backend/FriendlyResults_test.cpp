// A match server's result that calls itself a clan friendly, against the
// real backend: it counts as a friendly only for a friendly the matchmaker
// paired onto that match's game session; otherwise it is a division match
// and the two players' accepted friendly stays unsettled, its wagers held.
// (The friendly played through, settled by its server's result, is proved
// end to end with the fleet and two clients.)
#include "BackendCalls.h"

#include "JwtRs256.h"

#include <gtest/gtest.h>

#include <ctime>

using nlohmann::json;

TEST(BackendFriendlyResults, AFriendlyNotPairedOntoTheMatchCountsAsADivisionMatchAndSettlesNothing) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const auto away = calls.signIn();
    editStoredRecord(backend, home.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    const std::int64_t clan = calls.call("CreateClan", home,
                                         {{"clanName", "Rivals"}, {"clanDescription", "d"}, {"badgeID", 1},
                                          {"nameplateID", 1}, {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}})
                                  .body["data"]["clan"]["ClanID"];
    giveClanJoiningMatches(backend, away.uid);
    calls.call("JoinClan", away, {{"clanID", clan}});
    const std::string ticket = calls.call("CreateClanFriendlyMatch", home, {{"clanID", clan}, {"wager", 0}})
                                   .body["friendlyMatchID"];
    ASSERT_TRUE(calls.call("AcceptClanFriendlyMatch", away, {{"friendlyMatchID", ticket}}).body["success"].get<bool>());

    const std::int64_t now = std::time(nullptr);
    const std::string token = backend::signRs256(
        {{"home", home.uid}, {"away", away.uid}, {"matchId", "no-friendly-here"}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
    const auto ended = calls.post("GVXMatchEnd", {{"homeGoals", 3}, {"awayGoals", 0}, {"matchType", 1}},
                                  {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(ended.body["success"].get<bool>()) << ended.text;

    const json winner = calls.call("RetrieveUserData", home).body["Userdata"];
    const json loser = calls.call("RetrieveUserData", away).body["Userdata"];
    EXPECT_EQ(winner["GVX_Division"]["GamesPlayed"], 1);
    EXPECT_EQ(loser["SeasonalData"]["Losses"], 1);
    // Each staked 25 of 500; the division result brought 100 and 20, no wager.
    EXPECT_EQ(winner["GVX_Cash"], 575);
    EXPECT_EQ(loser["GVX_Cash"], 495);
    const auto report = calls.call("UpdateClanFriendlyMatch", home,
                                   {{"friendlyMatchID", ticket}, {"homeGoals", 3}, {"awayGoals", 0}, {"matchComplete", true}});
    EXPECT_FALSE(report.body["success"].get<bool>()) << report.text;
}
