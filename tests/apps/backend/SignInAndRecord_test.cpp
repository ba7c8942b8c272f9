// Sign-in, the customer-record load and the game-stage save against the real
// backend process, and the identity checks every request passes.
#include "BackendCalls.h"
#include "support/FileText.h"

#include "Base64Text.h"
#include "JwtRs256.h"
#include "RsaKeyPair.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

json load(BackendCalls& calls, const SignedInUser& user) {
    const auto reply = calls.call("RetrieveUserData", user, {{"sessionData", {{"SessionAppVersion", "1.0.0"}}}});
    EXPECT_EQ(reply.status, 200) << reply.text;
    return reply.body;
}

} // namespace

TEST(BackendSignIn, NewAccountLoadsTheNewRecordWithMetadataAndTimers) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const json record = load(calls, user);
    EXPECT_TRUE(record["success"].get<bool>());
    EXPECT_EQ(record["Userdata"]["GVX_Cash"], 500);
    EXPECT_EQ(record["Userdata"]["Credits"], 100);
    EXPECT_TRUE(record["Userdata"]["GameStage"].is_null());
    EXPECT_TRUE(record["metaData"]["Version"]["Android"].is_array());
    EXPECT_TRUE(record["metaData"]["ServerTime"].is_number_integer());
    EXPECT_LT(record["timerData"]["SeasonPassFinishDate"].get<std::int64_t>(),
              record["timerData"]["SeasonPassEndDate"].get<std::int64_t>());
    EXPECT_FALSE(record.contains("ClanID"));

    const auto second = calls.signIn();
    EXPECT_NE(second.uid, user.uid);
}

TEST(BackendSignIn, GameStageSaveIsKeptAcrossARestart) {
    BackendProcess backend;
    const auto user = BackendCalls(backend).signIn();
    {
        BackendCalls calls(backend);
        const auto saved = calls.call("UpdateGameStageClient", user,
                                      {{"stageNumber", 4}, {"subStageNumber", 2}, {"stageObject", "{\n  \"step\": \"kit\"\n}"}});
        ASSERT_EQ(saved.status, 200) << saved.text;
        EXPECT_EQ(saved.body["updatedData"], json({{"State", 4}, {"StateStep", 2}, {"Data", {{"step", "kit"}}}}));
        const auto cleared = calls.call("UpdateGameStageClient", user,
                                        {{"stageNumber", 5}, {"subStageNumber", 0}, {"stageObject", nullptr}});
        ASSERT_EQ(cleared.status, 200) << cleared.text;
    }
    BackendCalls before(backend);
    const json season = load(before, user)["timerData"];
    backend.restart();
    BackendCalls calls(backend);
    const json reloaded = load(calls, user);
    EXPECT_EQ(reloaded["Userdata"]["GameStage"], json({{"State", 5}, {"StateStep", 0}, {"Data", nullptr}}));
    // The season's dates were made at the first start and kept.
    EXPECT_EQ(reloaded["timerData"]["SeasonPassFinishDate"], season["SeasonPassFinishDate"]);
    EXPECT_EQ(reloaded["timerData"]["SeasonPassEndDate"], season["SeasonPassEndDate"]);
}

TEST(BackendSignIn, RefreshTokenGivesANewIdTokenOnlyWithTheRightSecret) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto refreshed = calls.post("RefreshIdToken", {{"uid", user.uid}, {"refreshToken", user.refreshToken}});
    ASSERT_EQ(refreshed.status, 200);
    ASSERT_TRUE(refreshed.body["success"].get<bool>());
    SignedInUser again{user.uid, refreshed.body["idToken"], ""};
    EXPECT_EQ(load(calls, again)["success"], true);

    const auto wrong = calls.post("RefreshIdToken", {{"uid", user.uid}, {"refreshToken", "00" + user.refreshToken}});
    EXPECT_FALSE(wrong.body["success"].get<bool>());
    EXPECT_FALSE(wrong.body.contains("idToken"));
}

// Every way a token can be wrong is refused with 401 and changes nothing.
TEST(BackendSignIn, ForgedExpiredAndOtherUsersTokensAreRefused) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto other = calls.signIn();
    const auto ownKey = backend::RsaKeyPair::loadOrCreate(backend.folder() / "data" / "keys", "identity");
    const auto foreignKey = backend::RsaKeyPair::generate();
    const std::int64_t now = std::time(nullptr);
    auto token = [&](const backend::RsaKeyPair& key, std::int64_t exp, const std::string& sub, const std::string& iss) {
        return backend::signRs256({{"iss", iss}, {"sub", sub}, {"iat", now - 10}, {"exp", exp}}, key.privatePem);
    };
    const std::string header = backend::base64url("{\"alg\":\"none\",\"typ\":\"JWT\"}");
    const std::string payload = backend::base64url(json({{"iss", "matchday-backend"}, {"sub", user.uid}, {"exp", now + 600}}).dump());
    const struct {
        const char* what;
        std::string token;
    } cases[] = {
        {"foreign key", token(foreignKey, now + 600, user.uid, "matchday-backend")},
        {"expired", token(ownKey, now - 1, user.uid, "matchday-backend")},
        {"other user's", other.token},
        {"wrong issuer", token(ownKey, now + 600, user.uid, "someone")},
        {"unsigned", header + "." + payload + "."},
        {"empty", ""},
        {"garbage", "abc.def.ghi"},
    };
    for (const auto& c : cases) {
        const auto reply = calls.call("UpdateGameStageClient", {user.uid, c.token, ""},
                                      {{"stageNumber", 9}, {"subStageNumber", 9}, {"stageObject", nullptr}});
        EXPECT_EQ(reply.status, 401) << c.what << ": " << reply.text;
        EXPECT_FALSE(reply.body.value("success", true)) << c.what;
    }
    const auto noUid = calls.post("RetrieveUserData", {{"token", user.token}});
    EXPECT_EQ(noUid.status, 401);
    EXPECT_TRUE(load(calls, user)["Userdata"]["GameStage"].is_null());
}

TEST(BackendSignIn, MalformedBodiesGetAClearErrorAndLoseNothing) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    ASSERT_EQ(calls.call("UpdateGameStageClient", user, {{"stageNumber", 1}, {"subStageNumber", 1}, {"stageObject", "{}"}}).status,
              200);
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"cut off", "{\"stageNumber\": 2, \"subStageNumber\"", 400},
        {"array", "[1, 2]", 400},
        {"empty", "", 400},
        {"stage as text", BackendCalls::withIdentity({{"stageNumber", "two"}, {"subStageNumber", 0}, {"stageObject", nullptr}}, user).dump(), 400},
        {"no sub-stage", BackendCalls::withIdentity({{"stageNumber", 2}, {"stageObject", nullptr}}, user).dump(), 400},
        {"stage object not JSON", BackendCalls::withIdentity({{"stageNumber", 2}, {"subStageNumber", 0}, {"stageObject", "{oops"}}, user).dump(), 400},
    };
    for (const auto& c : cases) {
        const auto reply = calls.postText("UpdateGameStageClient", c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.text;
        EXPECT_FALSE(reply.body.value("success", true)) << c.what;
        EXPECT_FALSE(reply.body.value("error", std::string()).empty()) << c.what;
    }
    EXPECT_EQ(load(calls, user)["Userdata"]["GameStage"]["State"], 1);
    EXPECT_EQ(calls.call("NoSuchEndpoint", user).status, 404);

    // Nesting deep enough to exhaust the stack when written out again is refused, in the body and inside the stage object.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(calls.postText("UpdateGameStageClient", deep).status, 400);
    EXPECT_EQ(calls.call("UpdateGameStageClient", user, {{"stageNumber", 2}, {"subStageNumber", 0}, {"stageObject", deep}}).status,
              400);
    const std::string fine = std::string(60, '[') + std::string(60, ']');
    EXPECT_EQ(calls.call("UpdateGameStageClient", user, {{"stageNumber", 2}, {"subStageNumber", 0}, {"stageObject", fine}}).status,
              200);
    EXPECT_EQ(load(calls, user)["Userdata"]["GameStage"]["State"], 2);
}

TEST(BackendSignIn, EveryRequestIsRecordedWithItsExactBody) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const std::string body = "{\n  \"stageNumber\": 3,\n  \"subStageNumber\": 1,\n  \"stageObject\": \"{\\\"n\\\": \\\"J\u00falio\\\"}\",\n"
                             "  \"uid\": \"" + user.uid + "\",\n  \"token\": \"" + user.token + "\"\n}";
    ASSERT_EQ(calls.postText("UpdateGameStageClient", body).status, 200);
    const json seen = backend.lastRequest("/UpdateGameStageClient");
    ASSERT_FALSE(seen.is_null());
    EXPECT_EQ(seen["method"], "POST");
    // Byte for byte, but for the token: its signature is not kept.
    std::string recorded = body;
    recorded.replace(recorded.find(user.token), user.token.size(), BackendProcess::redactedToken(user.token));
    EXPECT_EQ(seen["body"], recorded);
    EXPECT_EQ(seen["bodyBase64"], backend::base64(recorded));
    bool contentType = false;
    for (const auto& header : seen["headers"])
        contentType = contentType || (header[0] == "Content-Type" && header[1] == "application/json");
    EXPECT_TRUE(contentType);
}

TEST(BackendSignIn, TheRequestRecordKeepsNoCredentialAndOnlyItsOwnerReadsIt) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    ASSERT_EQ(calls.post("RefreshIdToken", {{"uid", user.uid}, {"refreshToken", user.refreshToken}}).status, 200);
    ASSERT_EQ(calls.get("GetUpdatedCosmetics", user.token).status, 200);
    ASSERT_EQ(calls.call("RetrieveUserData", user).status, 200);
    // A body larger than the record keeps is cut.
    json many = json::object();
    for (int i = 0; i < 40; ++i) many["field" + std::to_string(i)] = std::string(10000, 'a');
    calls.call("GDPRRequestData", user, many);

    const std::string record = FileText(backend.requestRecordFile());
    const std::string signature = user.token.substr(user.token.rfind('.') + 1);
    EXPECT_EQ(record.find(signature), std::string::npos);
    EXPECT_EQ(record.find(user.refreshToken), std::string::npos);
    EXPECT_EQ(record.find(backend::base64(user.token)), std::string::npos);
    EXPECT_NE(record.find(BackendProcess::redactedToken(user.token)), std::string::npos);
    EXPECT_EQ(BackendProcess::recordedClaims(BackendProcess::redactedToken(user.token))["sub"], user.uid);
    EXPECT_EQ(backend.lastRequest("/GDPRRequestData")["bodyCut"], true);
    const auto permissions = std::filesystem::status(backend.requestRecordFile()).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
