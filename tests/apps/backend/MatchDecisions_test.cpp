// The backend's decision of an online match, read by the match's own
// players when their client never heard the end from the server: kept with
// the end or the failure the match server (or the fleet) reported, once,
// and shown to no one else.
#include "BackendCalls.h"

#include "JwtRs256.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

using nlohmann::json;

namespace {

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

std::string serverToken(const BackendProcess& backend, const SignedInUser& home, const SignedInUser& away,
                        const std::string& match) {
    const std::int64_t now = std::time(nullptr);
    return backend::signRs256(
        {{"home", home.uid}, {"away", away.uid}, {"matchId", match}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
}

json decision(BackendCalls& calls, const SignedInUser& user, const std::string& match) {
    const auto reply = calls.call("GetMatchDecision", user, {{"gameSessionId", match}});
    EXPECT_EQ(reply.status, 200) << reply.text;
    EXPECT_EQ(reply.body.value("success", false), true) << reply.text;
    return reply.body;
}

} // namespace

TEST(BackendMatchDecision, EachPlayerReadsTheEndItsOwnRewardsAndNobodyElseReadsAnything) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn(), away = calls.signIn(), stranger = calls.signIn();
    const std::string token = serverToken(backend, home, away, "gs-played");
    // Not decided yet: alike for the players and for anyone else.
    for (const auto* user : {&home, &away, &stranger}) {
        const json read = decision(calls, *user, "gs-played");
        EXPECT_EQ(read["decided"], false);
        EXPECT_FALSE(read.contains("outcome"));
    }
    const auto ended = calls.post("GVXMatchEnd", {{"homeGoals", 2}, {"awayGoals", 1}}, bearer(token));
    ASSERT_TRUE(ended.body["success"].get<bool>()) << ended.text;

    const json forHome = decision(calls, home, "gs-played");
    EXPECT_EQ(forHome["decided"], true);
    EXPECT_EQ(forHome["outcome"], "played");
    EXPECT_EQ(forHome["side"], "home");
    EXPECT_EQ(forHome["rewards"], ended.body["resultData"]["homeRewards"]);
    const json forAway = decision(calls, away, "gs-played");
    EXPECT_EQ(forAway["side"], "away");
    EXPECT_EQ(forAway["rewards"], ended.body["resultData"]["awayRewards"]);
    EXPECT_NE(forHome["rewards"], forAway["rewards"]);
    // Another user learns nothing, not even that the match was decided.
    const json forStranger = decision(calls, stranger, "gs-played");
    EXPECT_EQ(forStranger["decided"], false);
    EXPECT_FALSE(forStranger.contains("rewards"));
    EXPECT_FALSE(forStranger.contains("outcome"));
    // Reading changes nothing: the result was applied once.
    decision(calls, home, "gs-played");
    EXPECT_EQ(calls.call("RetrieveUserData", home).body["Userdata"]["GVX_LastFixtures"].size(), 1u);
}

TEST(BackendMatchDecision, AFailedMatchIsDecidedOnceCountsForNobodyAndStaysDecidedAfterARestart) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn(), away = calls.signIn();
    const std::string token = serverToken(backend, home, away, "gs-failed");
    const json before = calls.call("RetrieveUserData", home).body["Userdata"];
    ASSERT_TRUE(calls.post("GVXMatchFailure", {{"reason", "The match server stopped."}}, bearer(token))
                    .body["success"]
                    .get<bool>());
    // A later end or failure is refused and does not change the decision.
    EXPECT_FALSE(calls.post("GVXMatchEnd", {{"homeGoals", 3}, {"awayGoals", 0}}, bearer(token))
                     .body["success"]
                     .get<bool>());
    EXPECT_FALSE(calls.post("GVXMatchFailure", {{"reason", "again"}}, bearer(token)).body["success"].get<bool>());

    ::kill(backend.pid(), SIGKILL);
    backend.restart();
    BackendCalls again(backend);
    for (const auto* user : {&home, &away}) {
        const json read = decision(again, *user, "gs-failed");
        EXPECT_EQ(read["decided"], true);
        EXPECT_EQ(read["outcome"], "failed");
        EXPECT_EQ(read["reason"], "The match server stopped.");
        EXPECT_TRUE(read["rewards"].is_null());
    }
    const json after = again.call("RetrieveUserData", home).body["Userdata"];
    EXPECT_EQ(after["GVX_LastFixtures"], before["GVX_LastFixtures"]);
    EXPECT_EQ(after["GVX_Cash"], before["GVX_Cash"]);
}

TEST(BackendMatchDecision, TheReadIsTheSignedInUsersOwnAndNeedsAGameSession) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn(), away = calls.signIn();
    ASSERT_TRUE(calls.post("GVXMatchFailure", {{"reason", "x"}}, bearer(serverToken(backend, home, away, "gs-own")))
                    .body["success"]
                    .get<bool>());
    // Another user's identity with the player's uid is refused.
    json body = BackendCalls::withIdentity({{"gameSessionId", "gs-own"}}, home);
    body["token"] = away.token;
    EXPECT_EQ(calls.post("GetMatchDecision", body).status, 401);
    EXPECT_EQ(calls.call("GetMatchDecision", home).status, 400);
    EXPECT_EQ(calls.call("GetMatchDecision", home, {{"gameSessionId", 7}}).status, 400);
}
