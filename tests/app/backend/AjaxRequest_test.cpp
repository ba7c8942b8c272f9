// The HTTP JSON client against the real backend: the endpoint table, the
// query text, the success test, the exact body and headers of a client
// POST, and the failure classification.
#include "BackendClientFixture.h"

#include "app/backend/PostData.h"

using json = nlohmann::json;
using Titles = AjaxRequest::DataTitles;

// The two base addresses differ, so a title sent to the wrong service shows up in the comparison.
// Numbers outside the table, such as 106 and -1, must give the bare main address just as None
// does, without reading past the table.
TEST(BackendEndpoints, TitlesResolveToTheirBaseAddressAndPath) {
    GVX::BackendConfig config;
    config.mainBaseAddress = "https://main.example/";
    config.datapackBaseAddress = "https://packs.example/";
    GVX::BackendConfig::Set(config);
    struct Row {
        Titles title;
        const char* url;
    } rows[] = {
        {Titles::saveGameStageClient, "https://main.example/UpdateGameStageClient"},
        {Titles::datapacksUpload, "https://packs.example/v1/UploadDatapack"},
        {Titles::datapacksUploadURL, "https://main.example/CreateDatapackURL"},
        {Titles::datapacksRetrieve, "https://packs.example/v1/RetrieveDatapackList"},
        {Titles::datapacksSearch, "https://packs.example/v1/SearchDatapacks"},
        {Titles::gvx_BuyNonIapItem, "https://main.example/GVXBuyNonIapItems"},
        {Titles::buyNonIapItem, "https://main.example/BuyNonIapItems"},
        // The training-facility upgrade completion has an endpoint of its own.
        {Titles::gvx_CompleteTrainingFacilityUpgrade, "https://main.example/CompleteTrainingFacilityUpgrade"},
        {Titles::None, "https://main.example/"},
        {Titles::ClaimCompletedObjective, "https://main.example/ClaimCompletedObjective"},
        {Titles::StartAdView, "https://main.example/StartAdView"},
        {Titles::GrantAdReward, "https://main.example/GrantAdReward"},
        {static_cast<Titles>(106), "https://main.example/"},
        {static_cast<Titles>(-1), "https://main.example/"},
    };
    for (const auto& row : rows) EXPECT_EQ(AjaxRequest::GetServerURL(row.title), row.url) << static_cast<int>(row.title);
    EXPECT_EQ(AjaxRequest::TitleName(Titles::openPack), "openPack");
    // Pins the numeric values: a title inserted before these would shift them and fail here.
    EXPECT_EQ(static_cast<int>(Titles::None), 91);
    EXPECT_EQ(static_cast<int>(Titles::ClaimCompletedObjective), 103);
}

// Encoding keeps a value from breaking the query apart: left as it is, the & in "Tom & Jerry=1"
// would start a new parameter. A null value keeps its key with nothing after the equals sign, and
// no parameters at all still give the question mark.
TEST(BackendQuery, EachKeyAndValueIsPercentEncoded) {
    PostData params;
    params.Add("clanName", "Tom & Jerry=1").Add("limit", 5).Add("clanUID", nullptr).Add("getMembers", "false");
    EXPECT_EQ(AjaxRequest::DictionaryToQueryString(params),
              "?clanName=Tom%20%26%20Jerry%3D1&limit=5&clanUID=&getMembers=false");
    EXPECT_EQ(AjaxRequest::DictionaryToQueryString(PostData()), "?");
}

TEST(BackendBody, AKeyAlreadyPresentIsRefused) {
    PostData body;
    body.Add("uid", "mine");
    EXPECT_THROW(body.Add("uid", "again"), std::invalid_argument);
}

// A success field decides alone, so false wins even beside code 200. The code counts only when
// success is absent, and the text "true" is not accepted as the boolean.
TEST(BackendSuccessTest, SuccessThenCodeThenNothing) {
    struct Row {
        const char* reply;
        bool success;
    } rows[] = {{R"({"success": true})", true},          {R"({"success": false, "code": 200})", false},
                {R"({"code": 200})", true},              {R"({"code": 500})", false},
                {R"({})", false},                        {R"({"success": "true"})", false}};
    for (const auto& row : rows) EXPECT_EQ(AjaxRequest::JsonDataGetSuccess(json::parse(row.reply)), row.success) << row.reply;
}

// Reads a freshly built configuration, so values set by other tests have no influence. The load
// retry is only held to lower bounds, not to exact numbers.
TEST(BackendConfigDefaults, TheTimingsAreThoseOfTheService) {
    const GVX::BackendConfig config;
    EXPECT_EQ(config.requestTimeout, std::chrono::seconds(30));
    EXPECT_EQ(config.completionPoll, std::chrono::milliseconds(100));
    EXPECT_EQ(config.blockingAttempts, 3);
    EXPECT_EQ(config.blockingRetryPause, std::chrono::milliseconds(5000));
    EXPECT_GT(config.loadRetryAttempts, 1);
    EXPECT_GT(config.loadRetryFirstDelay.count(), 0);
}

TEST_F(BackendClientTest, AClientPostSendsTheCallersFieldsThenTheIdentityFieldsAndOnlyTheContentType) {
    loadCustomerRecord();
    // Goes by what the backend received, not by what the client believes it sent.
    const json received = backend->lastRequest("/RetrieveUserData");
    ASSERT_FALSE(received.is_null());
    EXPECT_EQ(received["method"], "POST");
    // The body is byte for byte the indented JSON of the caller's entries
    // followed by the six identity fields, in this order.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    // Parsed as ordered_json because plain json sorts its keys, and the order of the fields is
    // part of what is compared.
    const auto sent = nlohmann::ordered_json::parse(received["body"].get<std::string>());
    ASSERT_TRUE(sent.contains("sessionData"));
    // The session values are taken over from the request itself, so this comparison fixes only
    // their place and layout; their keys are checked separately below.
    expected["sessionData"] = sent["sessionData"];
    expected["uid"] = uid;
    expected["token"] = BackendProcess::redactedToken(FirebaseControllerAuthentication::GetFirebaseToken());
    expected["platform"] = "Android";
    expected["version"] = "1.0.0";
    expected["authtype"] = "Firebase";
    expected["applicationidentifier"] = "com.matchday.test";
    EXPECT_EQ(received["body"].get<std::string>(), expected.dump(2));
    std::vector<std::string> keys;
    for (auto it = sent["sessionData"].begin(); it != sent["sessionData"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"SessionAuthOperatingSystem", "SessionAuthLocation", "SessionAuthType",
                                              "SessionAuthDevice", "SessionAppVersion"}));
    // Headers: the content type, and no identity or other header the client adds.
    std::map<std::string, std::string> headers;
    // Header names are case-insensitive in HTTP, so they are lowered before the lookup. The cast
    // to unsigned char matters because tolower is undefined for negative values.
    for (const auto& pair : received["headers"]) {
        std::string name = pair[0];
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        headers[name] = pair[1];
    }
    EXPECT_EQ(headers["content-type"], "application/json");
    // (The record holds the token without its signature.)
    const std::string token = FirebaseControllerAuthentication::GetFirebaseToken();
    // The length header counts the body as sent, with the full token, while the recorded body
    // holds the shortened one. The difference is added back: a 900-character token recorded as 600
    // characters would add 300.
    EXPECT_EQ(headers["content-length"], std::to_string(received["body"].get<std::string>().size() + token.size() -
                                                        BackendProcess::redactedToken(token).size()));
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("expect"));
}

// A GET has no body to carry the identity fields, so the token travels in the Authorization
// header.
TEST_F(BackendClientTest, AGetCarriesTheTokenAsBearerAndThePercentEncodedQuery) {
    loadCustomerRecord();
    PostData params;
    params.Add("clanName", "A&B=C").Add("getMembers", "false");
    AjaxRequest ajax;
    std::any result;
    bool ended = false;
    // The first callback turns the reply into the std::any that the second one receives. Both
    // refer to locals or run later, so the test has to pump the main-thread queue until ended is
    // set before it reads result.
    ajax.GetAsyncGVXDataCallback(
        Titles::GetClans, &params, [](const json& reply) { return std::any(reply); },
        [&](std::any r) {
            result = std::move(r);
            ended = true;
        });
    ASSERT_TRUE(pump([&] { return ended; }));
    EXPECT_EQ(result.type(), typeid(json));
    const json received = backend->lastRequest("/GetClans");
    EXPECT_EQ(received["target"], "/GetClans?clanName=A%26B%3DC&getMembers=false");
    bool bearer = false;
    for (const auto& pair : received["headers"])
        if (pair[0] == "Authorization")
            bearer = pair[1] == "Bearer " + BackendProcess::redactedToken(FirebaseControllerAuthentication::GetFirebaseToken());
    EXPECT_TRUE(bearer);
}

TEST_F(BackendClientTest, TheIdentityTokenIsCachedAcrossThreads) {
    // Several workers asking at once get the one cached token.
    std::vector<std::string> tokens(8);
    std::vector<std::thread> threads;
    // Each thread writes to its own element and the vector is not resized meanwhile, so the
    // references stay valid and need no lock. The strings are read only after all threads have
    // joined.
    for (auto& token : tokens) threads.emplace_back([&token] { token = FirebaseControllerAuthentication::GetFirebaseToken(); });
    for (auto& t : threads) t.join();
    for (const auto& token : tokens) EXPECT_EQ(token, tokens.front());
    EXPECT_FALSE(tokens.front().empty());
}

TEST_F(BackendClientTest, TheBlockingPostSendsUtf8AndTheTokenOnEveryCall) {
    PostData start;
    start.Add("clubName", "Atlético Öster");
    // Parsing with exceptions switched off turns an empty or broken reply into a discarded value,
    // which then fails the is_object check instead of throwing.
    const json ticket = json::parse(AjaxRequest().GameliftPostSync(start, Titles::gameliftStart, true), nullptr, false);
    ASSERT_TRUE(ticket.is_object());
    // Without a ticketId the whole reply stands in for it, so the status poll is still sent and
    // its request can be examined.
    const std::string ticketId = ticket.contains("ticketId") ? ticket["ticketId"].get<std::string>() : ticket.dump();
    EXPECT_EQ(json::parse(backend->lastRequest("/StartMatchmaking")["body"].get<std::string>())["clubName"],
              "Atlético Öster");
    // The status poll is authenticated like every other call.
    PostData body;
    body.Add("ticketId", ticketId).Add("clubName", "Atlético Öster");
    AjaxRequest ajax;
    const std::string reply = ajax.GameliftPostSync(body, Titles::gameliftGetMatchmakingStatus, false);
    const json received = backend->lastRequest("/GetMatchmakingStatus");
    ASSERT_FALSE(received.is_null());
    const auto sent = json::parse(received["body"].get<std::string>());
    EXPECT_EQ(sent["clubName"], "Atlético Öster");
    EXPECT_EQ(sent["token"], BackendProcess::redactedToken(FirebaseControllerAuthentication::GetFirebaseToken()));
    // The last argument is false for this call: the token is still added, but the version is not.
    EXPECT_FALSE(sent.contains("version"));
    EXPECT_FALSE(reply.empty());
}

TEST_F(BackendClientTest, TheBlockingPostGivesTheEmptyTextAfterItsAttempts) {
    // Shortens the pause from its default of 5000 ms so that the repeated attempts finish quickly.
    // It comes before the stop because configure() also reads the backend's address and port.
    configure([](GVX::BackendConfig& c) { c.blockingRetryPause = std::chrono::milliseconds(20); });
    backend->stop();
    PostData body;
    AjaxRequest ajax;
    // With the backend gone no attempt can succeed; the caller gets an empty string, not an
    // exception, and has to test for it.
    EXPECT_EQ(ajax.GameliftPostSync(body, Titles::gameliftStart, true), "");
}
