// The club creation request against the real backend: the device's
// tracking data leaves only with the user's consent; without it the body
// carries the age answer alone, and the club is created all the same.
#include "BackendClientFixture.h"
#include "app/account/GVXAccount.h"
#include "app/backend/requests/CreateClub.h"

using json = nlohmann::json;

namespace {

// Each test loads a customer record, names the club and the stadium, sends one creation request
// and then inspects the body the backend recorded for it. The assertions therefore rest on what
// was really sent, not on client state. The names go into the account before the request is built,
// and both tests differ only in the two flags they pass to Create.
class CreateClubConsent : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        loadCustomerRecord();
        GVX::GVXAccount account;
        auto club = account.Club();
        club.Name = "Harbour Rovers";
        account.SetClub(club);
        auto stadium = account.Stadium();
        stadium.Name = "Harbour Rovers";
        account.SetStadium(stadium);
    }
    // The callback sets the flag that ends the pump. The check is an EXPECT because gtest's ASSERT
    // macros return without a value and so cannot stand in a function that returns one.
    json Create(bool over18, bool consent) {
        bool done = false;
        calls.RequestServerCall(std::make_shared<GVX::CreateClub>(over18, consent, 0, [&] { done = true; }));
        EXPECT_TRUE(pump([&] { return done; }));
        return json::parse(backend->lastRequest("/InitialiseUserGvx")["body"].get<std::string>());
    }
};

}  // namespace

TEST_F(CreateClubConsent, WithoutConsentOnlyTheAgeAnswerIsSent) {
    const json body = Create(false, false);
    ASSERT_TRUE(body.contains("trackingData"));
    // The tracking data may be a nested JSON string or a plain object; both forms are brought to
    // an object before comparing.
    const json tracking = body["trackingData"].is_string() ? json::parse(body["trackingData"].get<std::string>())
                                                           : body["trackingData"];
    // Whole objects are compared, so one additional key would fail the test.
    EXPECT_EQ(tracking, (json{{"IsOver18", false}}));
    EXPECT_FALSE(body["gdprAccepted"].get<bool>());
    EXPECT_FALSE(GVX::GVXAccount().Players().empty()) << "the club is created all the same";
}

TEST_F(CreateClubConsent, WithConsentTheDeviceRecordGoes) {
    const json body = Create(true, true);
    const json tracking = body["trackingData"].is_string() ? json::parse(body["trackingData"].get<std::string>())
                                                           : body["trackingData"];
    EXPECT_TRUE(tracking.contains("AdvertisingID"));
    EXPECT_TRUE(tracking.value("IsOver18", false));
}
