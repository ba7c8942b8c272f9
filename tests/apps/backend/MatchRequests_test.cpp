// Matchmaking tickets, the match server's calls with its own bearer token,
// and offline results reported by the user, against the real backend.
#include "BackendCalls.h"

#include "JwtRs256.h"
#include "RsaKeyPair.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

using nlohmann::json;

namespace {

json userdata(BackendCalls& calls, const SignedInUser& user) {
    return calls.call("RetrieveUserData", user).body["Userdata"];
}

// Server-role calls carry their proof in this header, while users prove who they are in the body
// of the request.
httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

} // namespace

// The steps share one ticket and their order matters: it has to be still searching while the other
// user tries it, and its owner cancels it only at the end.
TEST(BackendMatchmaking, TicketsBelongToTheirUserAndEveryCallIsAuthenticated) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto other = calls.signIn();
    const auto started = calls.call("StartMatchmaking", user, {{"matchType", 1}});
    // Stops the test on a failure, since all the calls below need the ticket from this reply.
    ASSERT_EQ(started.status, 200) << started.text;
    const std::string ticket = started.body["ticketId"];
    EXPECT_EQ(started.body["status"], "SEARCHING");

    // The poll without the token, or with another user's, is refused.
    EXPECT_EQ(calls.post("GetMatchmakingStatus", {{"ticketId", ticket}, {"uid", user.uid}, {"platform", "Android"}}).status, 401);
    // The other user is properly signed in, so what refuses these two calls is the ticket's owner
    // and not a missing identity.
    EXPECT_FALSE(calls.call("GetMatchmakingStatus", other, {{"ticketId", ticket}}).body["success"].get<bool>());
    EXPECT_FALSE(calls.call("CancelMatchmaking", other, {{"ticketId", ticket}}).body["success"].get<bool>());
    // Still searching, so the other user's attempt to cancel had no effect.
    EXPECT_EQ(calls.call("GetMatchmakingStatus", user, {{"ticketId", ticket}}).body["status"], "SEARCHING");
    // Nobody has been paired with this ticket yet, so even its owner has no match to accept.
    EXPECT_FALSE(calls.call("AcceptMatch", user, {{"ticketId", ticket}}).body["success"].get<bool>());
    EXPECT_EQ(calls.call("CancelMatchmaking", user, {{"ticketId", ticket}}).body["status"], "CANCELLED");
    // A cancelled ticket can still be read and reports its end, rather than turning into an
    // unknown one.
    EXPECT_EQ(calls.call("GetMatchmakingStatus", user, {{"ticketId", ticket}}).body["status"], "CANCELLED");
}

TEST(BackendMatchServer, OnlyTheMatchServersOneHourTokenIsAccepted) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const auto away = calls.signIn();
    const std::string serverKey = backend.matchServerPrivateKey();
    // A key pair made for this test: tokens signed with it are well formed and differ from
    // accepted ones only in who signed them.
    const auto foreign = backend::RsaKeyPair::generate();
    const std::int64_t now = std::time(nullptr);
    // The two players stay the same in each token made here, so the rows differ only in the
    // signing key and the times.
    auto token = [&](const std::string& key, std::int64_t iat, std::int64_t exp, json extra = json::object()) {
        json claims = {{"home", home.uid}, {"away", away.uid}, {"iat", iat}, {"exp", exp}};
        claims.update(extra);
        return backend::signRs256(claims, key);
    };
    // Each row is meant to fail for one reason. The expired token runs from now - 4000 to now -
    // 400, exactly 3600 seconds, so its length is allowed and only its end has passed. The one of
    // 7200 seconds is valid now but lasts two hours.
    const struct {
        const char* what;
        std::string token;
    } refused[] = {
        {"user's identity token", home.token},
        {"foreign key", token(foreign.privatePem, now, now + 600)},
        {"expired", token(serverKey, now - 4000, now - 400)},
        {"longer than an hour", token(serverKey, now, now + 7200)},
        {"no away user", backend::signRs256({{"home", home.uid}, {"iat", now}, {"exp", now + 600}}, serverKey)},
        {"none", ""},
    };
    for (const auto& r : refused) {
        const auto reply = calls.post("GVXPreMatch", json::object(), bearer(r.token));
        EXPECT_EQ(reply.status, 401) << r.what << ": " << reply.text;
    }
    // A user's own body identity does not open a server-role endpoint either.
    EXPECT_EQ(calls.call("GVXMatchEnd", home, {{"homeGoals", 9}, {"awayGoals", 0}}).status, 401);

    // A lifetime of exactly 3600 seconds is accepted, so the limit of one hour includes the hour
    // itself.
    const auto pre = calls.post("GVXPreMatch", json::object(), bearer(token(serverKey, now, now + 3600)));
    ASSERT_EQ(pre.status, 200) << pre.text;
    EXPECT_EQ(pre.body["home"]["uid"], home.uid);
    EXPECT_EQ(pre.body["away"]["uid"], away.uid);
    // The match time is sent as text, "3.0", and not as a number.
    EXPECT_EQ(pre.body["home"]["MatchTime"], "3.0");
    // Neither the refused 9-0 end nor the accepted pre-match call has counted as a win.
    EXPECT_EQ(userdata(calls, home)["SeasonalData"]["Wins"], 0);
}

TEST(BackendMatchServer, MatchEndAppliesTheResultToBothSidesOnce) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto home = calls.signIn();
    const auto away = calls.signIn();
    // The time is read once and used for both claims. Two readings could fall in different seconds
    // and make the token last 3601 seconds, over the limit.
    const std::int64_t now = std::time(nullptr);
    const std::string token = backend::signRs256(
        {{"home", home.uid}, {"away", away.uid}, {"matchId", "m-1"}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
    // A substitution is accepted only for a user named in the token; "stranger" is neither its
    // home nor its away user.
    EXPECT_FALSE(calls.post("GVXMatchSubstitute", {{"uid", "stranger"}}, bearer(token)).body["success"].get<bool>());
    EXPECT_TRUE(calls.post("GVXMatchSubstitute", {{"uid", away.uid}}, bearer(token)).body["success"].get<bool>());
    // At 2-1 the home side earns 50 XP for playing, 50 for the win and 10 for each of two goals,
    // 120 in all; the away side earns 50 and 10, which makes 60. Both conceded, so neither gets
    // the clean-sheet XP.
    const auto ended = calls.post("GVXMatchEnd", {{"homeGoals", 2}, {"awayGoals", 1}}, bearer(token));
    ASSERT_TRUE(ended.body["success"].get<bool>()) << ended.text;
    // The reply carries what each side was granted: the winner's cash and
    // the match pack in its first timed slot, the loser's cash alone.
    EXPECT_EQ(ended.body["resultData"],
              (json{{"homeRewards",
                     {{"matchReward",
                       {{"packData", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}, {"ExpirationTime", 0}}},
                        {"slotAvailable", true}}},
                      {"cashAmount", 100},
                      // 120 XP: level 2 of the season pass.
                      {"battlePassData", {{"BPXPAdded", 120}, {"BPLevelUpAmt", 1}, {"BPXPDetailed", {{"playGameXP", 50}, {"matchResultXP", 50}, {"cleanSheetXP", 0}, {"goalXP", 20}}}}}}},
                    {"awayRewards", {{"cashAmount", 20}, {"battlePassData", {{"BPXPAdded", 60}, {"BPLevelUpAmt", 0}, {"BPXPDetailed", {{"playGameXP", 50}, {"matchResultXP", 0}, {"cleanSheetXP", 0}, {"goalXP", 10}}}}}}}}))
        << ended.text;
    const json winner = userdata(calls, home);
    const json loser = userdata(calls, away);
    EXPECT_EQ(winner["SeasonalData"]["Wins"], 1);
    EXPECT_EQ(winner["GVX_Division"]["TotalPoints"], 3);
    // The 100 for the win on top of the 500 the account started with; the loser's 20 makes 520
    // below.
    EXPECT_EQ(winner["GVX_Cash"], 600);
    EXPECT_EQ(winner["TimedPacks"]["0"]["PackOpenTime"], 0);
    EXPECT_EQ(loser["SeasonalData"]["Losses"], 1);
    // Fixtures are kept from the user's own side, so the loser's entry shows its 1 goal and not
    // the home side's 2.
    EXPECT_EQ(loser["GVX_LastFixtures"][0]["goalsScored"], 1);
    EXPECT_EQ(loser["GVX_Cash"], 520);

    // The repeat carries another score, so had it been applied, it would have shown as a second
    // win below.
    EXPECT_FALSE(calls.post("GVXMatchEnd", {{"homeGoals", 5}, {"awayGoals", 0}}, bearer(token)).body["success"].get<bool>());
    // An ended match can no longer be reported as failed either, which would contradict the result
    // already paid.
    EXPECT_FALSE(calls.post("GVXMatchFailure", {{"reason", "late"}}, bearer(token)).body["success"].get<bool>());
    EXPECT_EQ(userdata(calls, home)["SeasonalData"]["Wins"], 1);
}

TEST(BackendMatchServer, AUserWhoLeftTheMatchLosesItAndTheOneWhoStayedWinsIt) {
    // The goals as the server reports them, who left, and what the home user's fixture must show
    // afterwards.
    struct Case {
        const char* what;
        std::int64_t homeGoals, awayGoals;
        bool homeLeft, awayLeft;
        std::int64_t homeResult;  // 0 a win, 1 a loss, 2 a draw
        // This can differ from homeGoals, because a user leaving can change the score that is
        // recorded.
        std::int64_t homeScored;
    };
    // When one user leaves, the other wins whatever the score: 1-1 becomes a win with 3 goals, but
    // 5 goals already scored stay 5. A home user who leaves at 2-0 gets a loss with 0 goals. When
    // both leave, the score stands, so 1-1 is a draw.
    const Case cases[] = {
        {"the away user left at 1-1", 1, 1, false, true, 0, 3},
        {"the home user left while leading", 2, 0, true, false, 1, 0},
        {"the away user left while the home side led by more", 5, 1, false, true, 0, 5},
        {"both stayed", 0, 1, false, false, 1, 0},
        {"both left", 1, 1, true, true, 2, 1},
    };
    BackendProcess backend;
    BackendCalls calls(backend);
    // Raised before each use, it gives the matches the IDs quit-1 to quit-5. With a shared ID, the
    // second row's end would be refused as a repeat.
    int n = 0;
    for (const Case& c : cases) {
        // New users for each row, so the first fixture is this row's match and the count of one
        // holds.
        const auto home = calls.signIn();
        const auto away = calls.signIn();
        const std::int64_t now = std::time(nullptr);
        const std::string token = backend::signRs256(
            {{"home", home.uid}, {"away", away.uid}, {"matchId", "quit-" + std::to_string(++n)}, {"iat", now},
             {"exp", now + 3600}},
            backend.matchServerPrivateKey());
        // Who left is told by a flag beside each user's uid, apart from the goals, which stay as
        // they were on the pitch.
        const json body = {{"homeGoals", c.homeGoals},
                           {"awayGoals", c.awayGoals},
                           {"homeData", {{"uid", home.uid}, {"disconnected", c.homeLeft}}},
                           {"awayData", {{"uid", away.uid}, {"disconnected", c.awayLeft}}}};
        const auto ended = calls.post("GVXMatchEnd", body, bearer(token));
        ASSERT_TRUE(ended.body["success"].get<bool>()) << c.what << ": " << ended.text;
        const json fixture = userdata(calls, home)["GVX_LastFixtures"][0];
        EXPECT_EQ(fixture["Result"], c.homeResult) << c.what;
        EXPECT_EQ(fixture["goalsScored"], c.homeScored) << c.what;
        // Once: a second end changes nothing.
        EXPECT_FALSE(calls.post("GVXMatchEnd", body, bearer(token)).body["success"].get<bool>()) << c.what;
        EXPECT_EQ(userdata(calls, home)["GVX_LastFixtures"].size(), 1u) << c.what;
    }
}

// SIGKILL cannot be caught, so the backend gets no chance to save on its way out. Whatever must
// survive has to be stored by the time it answers the match end.
TEST(BackendMatchServer, AMatchEndedBeforeTheBackendWasKilledStaysEndedAfterItsRestart) {
    BackendProcess backend;
    BackendCalls first(backend);
    const auto home = first.signIn();
    const auto away = first.signIn();
    const std::int64_t now = std::time(nullptr);
    const std::string token = backend::signRs256(
        {{"home", home.uid}, {"away", away.uid}, {"matchId", "m-restart"}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
    ASSERT_TRUE(first.post("GVXMatchEnd", {{"homeGoals", 2}, {"awayGoals", 0}}, bearer(token)).body["success"].get<bool>());
    // Taken before the kill, as both accounts are compared with these whole documents after the
    // restart.
    const json winner = userdata(first, home), loser = userdata(first, away);

    ::kill(backend.pid(), SIGKILL);
    backend.restart();
    BackendCalls again(backend);
    // The same token is sent again well within its hour, so the refusal has to come from the
    // stored end of the match.
    const auto repeated = again.post("GVXMatchEnd", {{"homeGoals", 2}, {"awayGoals", 0}}, bearer(token));
    EXPECT_EQ(repeated.body["success"], false) << repeated.text;
    // The exact text tells this refusal apart from one over the token.
    EXPECT_EQ(repeated.body["error"], "this match has ended already");
    EXPECT_FALSE(again.post("GVXMatchFailure", json::object(), bearer(token)).body["success"].get<bool>());
    // An ended match cannot be prepared again either, so its token opens no second game.
    EXPECT_FALSE(again.post("GVXPreMatch", json::object(), bearer(token)).body["success"].get<bool>());
    // Nothing was paid twice: cash, wins and the match pack are as after the first end.
    EXPECT_EQ(userdata(again, home), winner);
    EXPECT_EQ(userdata(again, away), loser);
    EXPECT_EQ(winner["GVX_Cash"], 600);
    // A pack granted twice would have taken a second timed slot.
    EXPECT_EQ(winner["TimedPacks"].size(), 1u);
}

// The setting has to be in the options before the process is created. The token has all its claims
// and lasts a minute, and the answer is 403, unlike the 401 given for a token that is not
// accepted.
TEST(BackendMatchServer, WithoutAConfiguredKeyServerRoleCallsAreRefused) {
    BackendProcess::Options options;
    options.config = {{"matchServerPublicKey", ""}};
    BackendProcess backend(options);
    BackendCalls calls(backend);
    const std::int64_t now = std::time(nullptr);
    const auto token = backend::signRs256({{"home", "a"}, {"away", "b"}, {"iat", now}, {"exp", now + 60}},
                                          backend.matchServerPrivateKey());
    EXPECT_EQ(calls.post("GVXPreMatch", json::object(), bearer(token)).status, 403);
}

// The refused attempts come before the accepted one on purpose: the open match has to survive them
// and still be there for its owner's real result.
TEST(BackendOfflineMatch, AResultCountsOnlyForTheUsersOpenMatchAndOnlyOnce) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto other = calls.signIn();
    auto result = [](const std::string& id, int home, int away) {
        return json{{"matchId", id}, {"homeGoals", home}, {"awayGoals", away}, {"opponentName", "Rovers"}};
    };
    // An ID the backend never gave out is refused, even from a user who is signed in.
    EXPECT_FALSE(calls.call("SubmitOfflineMatchResult", user, result("guess", 3, 0)).body["success"].get<bool>());
    const std::string id = calls.call("StartOfflineMatch", user).body["matchId"];
    // The match was opened by the first user, so knowing its ID is not enough for another one.
    EXPECT_FALSE(calls.call("SubmitOfflineMatchResult", other, result(id, 3, 0)).body["success"].get<bool>());
    // A score of 99 is a bad request, and it does not use up the match: the same ID is counted on
    // the next line.
    EXPECT_EQ(calls.call("SubmitOfflineMatchResult", user, result(id, 99, 0)).status, 400);
    const auto counted = calls.call("SubmitOfflineMatchResult", user, result(id, 3, 0));
    ASSERT_TRUE(counted.body["success"].get<bool>()) << counted.text;
    // The reply already carries the new balance, 500 and the 100 for the win, without another read
    // of the account.
    EXPECT_EQ(counted.body["balances"]["GVX_Cash"], 600);
    EXPECT_FALSE(calls.call("SubmitOfflineMatchResult", user, result(id, 3, 0)).body["success"].get<bool>());
    const json data = userdata(calls, user);
    EXPECT_EQ(data["SeasonalData"]["Wins"], 1);
    EXPECT_EQ(data["GVX_LastFixtures"][0]["opponentName"], "Rovers");
    EXPECT_EQ(userdata(calls, other)["SeasonalData"]["Wins"], 0);
    // The match-ready data after it shows the same.
    const auto ready = calls.call("GVXGetMatchReadyData", user, {{"callLoc", 0}});
    EXPECT_EQ(ready.body["updateMatchedRelatedData"]["updatedSeasonalData"]["Wins"], 1);
    EXPECT_EQ(ready.body["updateMatchedRelatedData"]["updatedFixtures"].size(), 1u);
}

// What a match earned reaches the user's client with the match-ready data
// after it, once, as the backend granted it: an offline win's match pack,
// cash and season-pass XP, and the match server's result for each side.
TEST(BackendMatchRewards, TheMatchReadyDataHandsOverWhatTheLastMatchEarnedOnce) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    // Reading is not free of effect here: the reply that carries the rewards is the only one that
    // does. Keep it in a variable when more than one value is needed.
    const auto ready = [&](const SignedInUser& who) {
        return calls.call("GVXGetMatchReadyData", who, {{"callLoc", 0}}).body;
    };
    EXPECT_FALSE(ready(user).contains("matchRewards")) << "no match played yet";
    const std::string id = calls.call("StartOfflineMatch", user).body["matchId"];
    ASSERT_TRUE(calls.call("SubmitOfflineMatchResult", user,
                           {{"matchId", id}, {"homeGoals", 2}, {"awayGoals", 0}, {"opponentName", "Rovers"}})
                    .body["success"]
                    .get<bool>());
    const json offline = ready(user);
    // The test must stop here if the rewards are absent, because looking up a missing key in the
    // const object below is undefined.
    ASSERT_TRUE(offline.contains("matchRewards")) << offline.dump();
    const json& won = offline["matchRewards"];
    EXPECT_EQ(won["cashAmount"], 100);
    EXPECT_EQ(won["matchReward"]["packData"]["PackID"], "2#1#4");
    EXPECT_EQ(won["matchReward"]["slotAvailable"], true);
    // Playing, the win, the clean sheet and two goals.
    EXPECT_EQ(won["battlePassData"]["BPXPAdded"], 50 + 50 + 20 + 20);
    EXPECT_FALSE(ready(user).contains("matchRewards")) << "handed over once";

    const auto away = calls.signIn();
    const std::int64_t now = std::time(nullptr);
    const std::string token = backend::signRs256(
        {{"home", user.uid}, {"away", away.uid}, {"matchId", "m-2"}, {"iat", now}, {"exp", now + 3600}},
        backend.matchServerPrivateKey());
    // The home user's offline rewards were handed over above, so what it reads next can only come
    // from this draw.
    const auto ended = calls.post("GVXMatchEnd", {{"homeGoals", 1}, {"awayGoals", 1}}, bearer(token));
    ASSERT_TRUE(ended.body["success"].get<bool>()) << ended.text;
    EXPECT_EQ(ready(user)["matchRewards"], ended.body["resultData"]["homeRewards"]);
    // The home user's read has not used up the away user's rewards; each side collects its own
    // once.
    EXPECT_EQ(ready(away)["matchRewards"], ended.body["resultData"]["awayRewards"]);
    EXPECT_FALSE(ready(away).contains("matchRewards"));
}

TEST(BackendOfflineMatch, AResultCountedBeforeTheBackendWasKilledIsNotCountedAgainAfterItsRestart) {
    BackendProcess backend;
    BackendCalls first(backend);
    const auto user = first.signIn();
    const std::string id = first.call("StartOfflineMatch", user).body["matchId"];
    // Kept whole, so that exactly the same report can be sent again after the restart.
    const json result = {{"matchId", id}, {"homeGoals", 2}, {"awayGoals", 0}, {"opponentName", "Rovers"}};
    ASSERT_TRUE(first.call("SubmitOfflineMatchResult", user, result).body["success"].get<bool>());
    const json after = userdata(first, user);

    ::kill(backend.pid(), SIGKILL);
    backend.restart();
    BackendCalls again(backend);
    const auto repeated = again.call("SubmitOfflineMatchResult", user, result);
    EXPECT_EQ(repeated.body["success"], false) << repeated.text;
    // Neither the win, the cash nor anything else in the account has changed, so the used match ID
    // outlived the kill together with what it earned.
    EXPECT_EQ(userdata(again, user), after);
    EXPECT_EQ(after["SeasonalData"]["Wins"], 1);
    EXPECT_EQ(after["GVX_Cash"], 600);
}
