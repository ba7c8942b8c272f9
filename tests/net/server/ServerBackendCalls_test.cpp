// The match server's signed calls against the real backend: the token's
// claims and lifetime, refusals reported as such, and a result that is
// kept and retried until the backend has it.
#include "net/server/MatchFixture.h"
#include "net/server/MatchResultOutbox.h"
#include "support/BackendUserCalls.h"

#include "support/FileText.h"

#include <gtest/gtest.h>

#include <future>

using nlohmann::json;
using namespace net::server;

namespace {

ServerBackendConfig configFor(const BackendProcess& backend, long timeoutMs = 10000) {
    ServerBackendConfig config;
    config.baseAddress = backend.baseAddress();
    config.caFile = backend.caFile().string();
    config.privateKeyPem = backend.matchServerPrivateKey();
    config.issuer.audience = backend.baseAddress();
    config.timeoutMs = timeoutMs;
    return config;
}


// The claims of the recorded token (the record keeps no signature; the
// backend answered the call, so it verified the signature).
json bearerClaims(const BackendProcess&, const json& request) {
    for (const auto& header : request["headers"])
        if (header[0] == "Authorization") return BackendProcess::recordedClaims(header[1].get<std::string>());
    return json();
}

}  // namespace

TEST(ServerBackendCalls, EachCallCarriesAFreshOneHourTokenNamingTheMatchUsers) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const auto home = users.signIn(), away = users.signIn();
    ServerBackendCalls calls(configFor(backend));
    const MatchUsers match{home.uid, away.uid, "match-1"};

    const auto pre = calls.PreMatch(match, false);
    ASSERT_TRUE(pre.ok) << pre.error;
    EXPECT_EQ(pre.reply["home"]["uid"], home.uid);
    EXPECT_EQ(pre.reply["away"]["uid"], away.uid);
    // The two sides also come as the team records the match is built from.
    const auto teams = ReadPreMatchTeams(pre.reply);
    EXPECT_EQ(teams.home.uid, home.uid);
    EXPECT_EQ(teams.away.uid, away.uid);
    const json request = backend.lastRequest("/GVXPreMatch");
    EXPECT_EQ(json::parse(request["body"].get<std::string>()), json({{"isBot", false}}));
    EXPECT_NE(request["body"].get<std::string>().find("\n  \"isBot\""), std::string::npos);  // indented
    const json claims = bearerClaims(backend, request);
    ASSERT_TRUE(claims.is_object()) << claims;
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 3600);
    const json expected = {{"alg", "RS256"}, {"iss", "matchday-match-server"}, {"sub", "match-server@matchday.local"},
                           {"aud", backend.baseAddress()}, {"homeUID", home.uid}, {"awayUID", away.uid},
                           {"matchId", "match-1"}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(claims[key], value) << key;

    // The backend's refusal of a substitution is a refusal here too.
    const auto refused = calls.Substitute(match, "someone-else", {184, 106});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.reached);
    EXPECT_NE(refused.error.find("does not play in this match"), std::string::npos) << refused.error;
    const auto taken = calls.Substitute(match, away.uid, {});
    EXPECT_TRUE(taken.ok) << taken.error;
    EXPECT_EQ(bearerClaims(backend, backend.lastRequest("/GVXMatchSubstitute"))["homeUID"], away.uid);

    // A token signed with another key is refused.
    auto foreignConfig = configFor(backend);
    const auto foreignKey = std::filesystem::temp_directory_path() / ("matchday_foreign_" + std::to_string(::getpid()));
    ASSERT_EQ(std::system(("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + foreignKey.string() +
                           "' 2>/dev/null").c_str()),
              0);
    foreignConfig.privateKeyPem = FileText(foreignKey);
    std::filesystem::remove(foreignKey);
    const auto forged = ServerBackendCalls(foreignConfig).PreMatch(match, false);
    EXPECT_FALSE(forged.ok);
    EXPECT_EQ(forged.status, 401);
    // A key that is no key fails before any request.
    foreignConfig.privateKeyPem = "not a key";
    EXPECT_FALSE(ServerBackendCalls(foreignConfig).PreMatch(match, false).reached);
}

TEST(MatchResultOutbox, AResultIsRetriedThroughAStalledBackendAndPostedOnce) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const auto home = users.signIn(), away = users.signIn();
    ServerBackendCalls calls(configFor(backend, 400));
    const auto file = backend.folder() / "outbox" / "result.json";
    std::vector<std::string> log;
    MatchResultOutbox outbox(calls, file, {8, std::chrono::milliseconds(200)}, [&](const std::string& l) { log.push_back(l); });

    ::kill(backend.pid(), SIGSTOP);
    auto posted = std::async(std::launch::async, [&] {
        return outbox.Post({{home.uid, away.uid, "match-2"}, {{"homeGoals", 2}, {"awayGoals", 1}}, ""});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(outbox.HasPending());  // kept while the backend does not answer
    ::kill(backend.pid(), SIGCONT);
    ASSERT_TRUE(posted.get()) << testing::PrintToString(log);
    EXPECT_FALSE(outbox.HasPending());
    // However many attempts reached it, the backend applied the result once and the match is over.
    const auto again = calls.MatchEnd({home.uid, away.uid, "match-2"}, {{"homeGoals", 2}, {"awayGoals", 1}});
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.reply["error"], "this match has ended already");
}

TEST(MatchResultOutbox, AResultTheBackendNeverTookIsPostedByTheNextRun) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const auto home = users.signIn(), away = users.signIn();
    const auto file = backend.folder() / "outbox" / "result.json";
    {
        ServerBackendCalls calls(configFor(backend, 300));
        MatchResultOutbox outbox(calls, file, {2, std::chrono::milliseconds(50)});
        backend.stop();
        EXPECT_FALSE(outbox.Post({{home.uid, away.uid, "match-3"}, {{"homeGoals", 0}, {"awayGoals", 3}}, ""}));
        EXPECT_TRUE(outbox.HasPending());
    }
    backend.restart();
    ServerBackendCalls calls(configFor(backend));
    MatchResultOutbox outbox(calls, file);
    EXPECT_TRUE(outbox.PostLeftOver());
    EXPECT_FALSE(outbox.HasPending());
    EXPECT_FALSE(backend.lastRequest("/GVXMatchEnd").is_null());
    // With nothing left over there is nothing to post.
    EXPECT_TRUE(outbox.PostLeftOver());
}
