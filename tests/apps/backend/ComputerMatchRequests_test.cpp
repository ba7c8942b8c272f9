// The match server's calls for a match against the computer, against the
// real backend: only a server token marked for it may name one user, that
// user's side and the backend's computer club come back, and the result
// counts for that user alone.
#include "BackendCalls.h"

#include "JwtRs256.h"

#include <gtest/gtest.h>

#include <ctime>

using nlohmann::json;

namespace {

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

json userdata(BackendCalls& calls, const SignedInUser& user) {
    return calls.call("RetrieveUserData", user).body["Userdata"];
}

} // namespace

TEST(BackendComputerMatch, OnlyATokenMarkedForTheComputerNamesOneUser) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const auto other = calls.signIn();
    const std::int64_t now = std::time(nullptr);
    auto token = [&](json claims) {
        claims.update(json{{"iat", now}, {"exp", now + 3600}});
        return backend::signRs256(claims, backend.matchServerPrivateKey());
    };
    const struct {
        const char* what;
        json claims;
    } refused[] = {
        {"one user, not marked", {{"home", home.uid}, {"homeUID", home.uid}, {"away", ""}}},
        {"marked, naming an away user", {{"home", home.uid}, {"away", other.uid}, {"isBot", true}}},
        {"marked, naming an away user id", {{"home", home.uid}, {"away", ""}, {"awayUID", other.uid}, {"isBot", true}}},
        {"marked, no home user", {{"away", ""}, {"isBot", true}}},
        {"marked with a text", {{"home", home.uid}, {"away", ""}, {"isBot", "true"}}},
    };
    for (const auto& r : refused) {
        const auto reply = calls.post("GVXPreMatch", {{"isBot", true}}, bearer(token(r.claims)));
        EXPECT_EQ(reply.status, 401) << r.what << ": " << reply.text;
    }

    // The token as the match server signs it: no "awayUID" before the match.
    const std::string pre = token({{"homeUID", home.uid}, {"home", home.uid}, {"away", ""}, {"matchId", "c-1"}, {"isBot", true}});
    // A body that does not agree is refused.
    EXPECT_FALSE(calls.post("GVXPreMatch", {{"isBot", false}}, bearer(pre)).body["success"].get<bool>());
    const auto reply = calls.post("GVXPreMatch", {{"isBot", true}}, bearer(pre));
    ASSERT_EQ(reply.status, 200) << reply.text;
    ASSERT_TRUE(reply.body["success"].get<bool>()) << reply.text;
    EXPECT_EQ(reply.body["homeData"]["uid"], home.uid);
    EXPECT_EQ(reply.body["homeData"]["isBot"], false);
    const json away = reply.body["awayData"];
    EXPECT_EQ(away["uid"], "");
    EXPECT_EQ(away["isBot"], true);
    EXPECT_EQ(away["Name"], "Computer");
    ASSERT_EQ(away["Tactics"]["Lineup"].size(), 16u);
    for (const auto& card : away["Tactics"]["Lineup"]) EXPECT_TRUE(card.is_object()) << away.dump();
    EXPECT_EQ(reply.body["away"]["uid"], "");
    // The same user meets the same computer club again.
    const std::string again = token({{"home", home.uid}, {"away", ""}, {"matchId", "c-2"}, {"isBot", true}});
    EXPECT_EQ(calls.post("GVXPreMatch", {{"isBot", true}}, bearer(again)).body["awayData"], away);
}

TEST(BackendComputerMatch, TheResultCountsForTheHomeUserAloneAndOnce) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const auto other = calls.signIn();
    const json otherBefore = userdata(calls, other);
    const std::int64_t now = std::time(nullptr);
    // The end-of-match token carries "awayUID" null.
    const std::string token = backend::signRs256({{"homeUID", home.uid},
                                                  {"awayUID", nullptr},
                                                  {"home", home.uid},
                                                  {"away", ""},
                                                  {"matchId", "c-3"},
                                                  {"isBot", true},
                                                  {"iat", now},
                                                  {"exp", now + 3600}},
                                                 backend.matchServerPrivateKey());
    // Only the home user substitutes; the computer side's empty id is no user.
    EXPECT_FALSE(calls.post("GVXMatchSubstitute", {{"uid", ""}}, bearer(token)).body["success"].get<bool>());
    EXPECT_FALSE(calls.post("GVXMatchSubstitute", {{"uid", other.uid}}, bearer(token)).body["success"].get<bool>());
    EXPECT_TRUE(calls.post("GVXMatchSubstitute", {{"uid", home.uid}}, bearer(token)).body["success"].get<bool>());

    const json body = {{"homeData", {{"uid", home.uid}, {"goals", 1}}},
                       {"awayData", {{"goals", 3}, {"name", "Computer"}}},
                       {"isBot", true},
                       {"homeGoals", 1},
                       {"awayGoals", 3}};
    const auto ended = calls.post("GVXMatchEnd", body, bearer(token));
    ASSERT_TRUE(ended.body["success"].get<bool>()) << ended.text;
    // Rewards for the home user alone: the computer club is no user.
    EXPECT_EQ(ended.body["resultData"], (json{{"homeRewards", {{"cashAmount", 20}}}})) << ended.text;
    const json data = userdata(calls, home);
    EXPECT_EQ(data["SeasonalData"]["Losses"], 1);
    EXPECT_EQ(data["GVX_Division"]["GamesPlayed"], 1);
    ASSERT_EQ(data["GVX_LastFixtures"].size(), 1u);
    EXPECT_EQ(data["GVX_LastFixtures"][0],
              (json{{"opponentName", "Computer"}, {"Result", 1}, {"goalsScored", 1}, {"goalsConceded", 3}}));
    const json otherAfter = userdata(calls, other);
    for (const char* member : {"SeasonalData", "GVX_Division", "GVX_LastFixtures", "GVX_Cash"})
        EXPECT_EQ(otherAfter[member], otherBefore[member]) << member;

    // The match ends once.
    EXPECT_FALSE(calls.post("GVXMatchEnd", body, bearer(token)).body["success"].get<bool>());
    EXPECT_FALSE(calls.post("GVXMatchFailure", {{"reason", "late"}}, bearer(token)).body["success"].get<bool>());
    EXPECT_EQ(userdata(calls, home)["GVX_Division"]["GamesPlayed"], 1);
}

TEST(BackendComputerMatch, TheRewardsAreWhatTheResultGranted) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const std::int64_t now = std::time(nullptr);
    auto end = [&](const std::string& matchId, int homeGoals, int awayGoals) {
        const std::string token = backend::signRs256(
            {{"home", home.uid}, {"away", ""}, {"matchId", matchId}, {"isBot", true}, {"iat", now}, {"exp", now + 3600}},
            backend.matchServerPrivateKey());
        return calls.post("GVXMatchEnd", {{"isBot", true}, {"homeGoals", homeGoals}, {"awayGoals", awayGoals}},
                          bearer(token));
    };
    // A draw brings cash and no pack.
    const auto drawn = end("c-draw", 1, 1);
    EXPECT_EQ(drawn.body["resultData"], (json{{"homeRewards", {{"cashAmount", 50}}}})) << drawn.text;

    // A win with every timed slot taken puts the pack in the extra slot: no slot was free for it.
    editStoredRecord(backend, home.uid, [](json& r) {
        for (const char* slot : {"0", "1", "2", "3"}) r["Userdata"]["TimedPacks"][slot] = {{"PackID", "2#1#4"}};
    });
    const json cashBefore = userdata(calls, home)["GVX_Cash"];
    const auto won = end("c-win", 2, 0);
    const json rewards = won.body["resultData"]["homeRewards"];
    EXPECT_EQ(rewards["cashAmount"], 100) << won.text;
    EXPECT_EQ(rewards["matchReward"]["slotAvailable"], false) << won.text;
    EXPECT_EQ(rewards["matchReward"]["packData"]["PackID"], "2#1#4");
    const json data = userdata(calls, home);
    EXPECT_EQ(data["GVX_Cash"].get<std::int64_t>() - cashBefore.get<std::int64_t>(), 100);
    EXPECT_TRUE(data["ExtraSlotPack"].is_object()) << data.dump();
}
