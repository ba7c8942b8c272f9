// The customer data controller's own rules: the version gate, the server
// clock and its side records, the season window, the record fill and the
// balances taken from replies.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/ReplyApplication.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Constants.h"
#include "platform/Preferences.h"
#include "app/data/StaticData.h"

#include <gtest/gtest.h>

using json = nlohmann::json;

namespace {

// The controller is a single instance shared by the tests, so SetUp drops its record and its
// start-up flag. Other values, such as the clock and the season times, carry over, and a test that
// depends on them sets them itself.
class CustomerDataControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GVX::BackendConfig config;
        // The version gate compares against this value, so the lists in the tests pass or fail by
        // whether they hold 1.0.4.
        config.appVersion = "1.0.4";
        GVX::BackendConfig::Set(config);
        customer.CustomerDataHolder.reset();
        CustomerDataController::FirebaseAuthDone = false;
    }
    CustomerDataController& customer = CustomerDataController::Instance();
};

// Turns a clock value back into the unit in which the backend sends times, so the tests can
// compare with the numbers they put in.
std::int64_t epochMs(const DateTime& t) { return (t.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

}  // namespace

// Here the gate looks for the app's version in the Android list. A list for IOS alone does not
// pass, nor does an empty one, and 1.0.40 shows that the whole text must match, not just its
// beginning.
TEST_F(CustomerDataControllerTest, AbsentVersionListsAreEmptyAndFailTheGate) {
    struct Row {
        json version;
        bool valid;
    } rows[] = {{json::object(), false},
                {{{"IOS", {"1.0.4"}}}, false},
                {{{"Android", json::array()}}, false},
                {{{"Android", {"1.0.3", "1.0.4"}}}, true},
                {{{"Android", {"1.0.40"}}}, false}};
    for (const auto& row : rows) {
        customer.LoadCustomerRecord({{"Metadata", {{"Version", row.version}}}});
        EXPECT_TRUE(customer.CustomerDataHolder->Metadata.Version.IOS.size() <= 1);
        EXPECT_EQ(customer.IsValidApplicationVersion(), row.valid) << row.version.dump();
    }
}

TEST_F(CustomerDataControllerTest, TimerDataSetsTheClockAfterMetadata) {
    // SetUp left no record, so an empty one is loaded before the updates.
    customer.LoadCustomerRecord(json::object());
    customer.UpdateMetaData({{"ServerTime", 1000}});
    EXPECT_EQ(epochMs(customer.ServerTime), 1000);
    customer.UpdateTimerData({{"timerData",
                               {{"SeasonPassFinishDate", 5000},
                                {"SeasonPassEndDate", 9000},
                                {"CurrentServerTime", 2000},
                                {"Maintenance", {{"Enabled", true}, {"Reason", "gvx-maintenance-patch"}}}}}});
    // The timer data's own server time replaces the 1000 that came with the metadata.
    EXPECT_EQ(epochMs(customer.ServerTime), 2000);
    EXPECT_EQ(epochMs(customer.SeasonFinishTime), 5000);
    EXPECT_EQ(epochMs(customer.SeasonEndTime), 9000);
    EXPECT_TRUE(customer.maintenance.Enabled);
    EXPECT_EQ(customer.maintenance.Reason, "gvx-maintenance-patch");
    // Frames advance the clock in whole milliseconds.
    customer.Update(0.0164);
    customer.Update(0.0164);
    // Two frames of 16.4 ms make 32.8 ms. Rounding each frame on its own would give 16 + 16 and
    // end at 2032, so 2033 shows that the fraction left from one frame counts towards the next.
    EXPECT_EQ(epochMs(customer.ServerTime), 2033);
}

// Both limits are strict. At exactly 5000 the season has not finished yet; at exactly 9000 it has
// finished, but the window before the end is already closed.
TEST_F(CustomerDataControllerTest, TheSeasonResetWindowIsOpenAtBothEnds) {
    customer.SeasonFinishTime = Constants::UnixEpochTime().AddMilliseconds(5000);
    customer.SeasonEndTime = Constants::UnixEpochTime().AddMilliseconds(9000);
    struct Row {
        std::int64_t now;
        bool finished, window;
    } rows[] = {{5000, false, false}, {5001, true, true}, {8999, true, true}, {9000, true, false}};
    for (const auto& row : rows) {
        customer.ServerTime = Constants::UnixEpochTime().AddMilliseconds(row.now);
        EXPECT_EQ(customer.HasSeasonFinished(), row.finished) << row.now;
        EXPECT_EQ(customer.HasSeasonFinishedNotEnded(), row.window) << row.now;
    }
}

TEST_F(CustomerDataControllerTest, TheFillKeepsExchangeChallengesEndingMoreThanAnHourAhead) {
    customer.ServerTime = Constants::UnixEpochTime().AddMilliseconds(1'000'000);
    const std::int64_t hour = 3'600'000;
    // With the clock at 1,000,000, challenge "a" ends exactly one hour ahead and is dropped, while
    // "b" ends a millisecond later and is kept. The third ends late enough but has a number as its
    // PK, and "c" has no end date, so both are left out too.
    customer.FillCustomerData({{"success", true},
                               {"metaData", {{"Version", {{"Android", {"1.0.4"}}}}}},
                               {"playerExchangeChallenges",
                                {{{"PK", "a"}, {"EndDate", 1'000'000 + hour}},
                                 {{"PK", "b"}, {"EndDate", 1'000'001 + hour}, {"Criteria", {{"MinRating", 85}}}},
                                 {{"PK", 7}, {"EndDate", 9'000'000}},
                                 {{"PK", "c"}}}}});
    ASSERT_TRUE(GVX::StaticData::PlayerExchangeChallengeData);
    ASSERT_EQ(GVX::StaticData::PlayerExchangeChallengeData->size(), 1u);
    EXPECT_EQ((*GVX::StaticData::PlayerExchangeChallengeData)[0].PK, "b");
    EXPECT_EQ((*GVX::StaticData::PlayerExchangeChallengeData)[0].Criteria.MinRating, 85);
    // The metadata lists 1.0.4, so the gate passes and the fill marks start-up as done.
    EXPECT_TRUE(CustomerDataController::FirebaseAuthDone);
}

TEST_F(CustomerDataControllerTest, AReplyWithoutMetadataIsRefusedAndAFailedGateDoesNotFinishStartUp) {
    // Even a reply that reports success is refused if it has no metadata.
    EXPECT_THROW(customer.FillCustomerData({{"success", true}}), std::runtime_error);
    int notices = 0;
    customer.ShowVersionControlPopup = [&] { ++notices; };
    // 0.9 is not the app's version, so the popup is asked for once and the start-up flag stays
    // false, without an exception.
    customer.FillCustomerData({{"metaData", {{"Version", {{"Android", {"0.9"}}}}}}});
    // The callback refers to a local variable and the controller outlives this test, so it is
    // cleared before the variable goes away.
    customer.ShowVersionControlPopup = nullptr;
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(CustomerDataController::FirebaseAuthDone);
}

TEST_F(CustomerDataControllerTest, ABalanceOfZeroFromTheBackendIsShown) {
    customer.LoadCustomerRecord({{"Userdata", {{"GVX_Cash", 700}, {"Credits", 40}}}});
    // Both balances were above 0 before, so this fails if a 0 in the reply is taken for a missing
    // value.
    GVX::ReplyApplication::ApplyPackResult({{"updatedData", {{"GVX_Cash", 0}, {"Credits", 0}}}});
    GVX::GVXAccount account;
    EXPECT_EQ(account.GVXCash(), 0);
    EXPECT_EQ(account.PremiumCurrency(), 0);
    // A total the reply does not hold leaves the balance.
    GVX::ReplyApplication::ApplyPackResult({{"updatedData", {{"GVX_Cash", 25}}}});
    EXPECT_EQ(account.GVXCash(), 25);
    EXPECT_EQ(account.PremiumCurrency(), 0);
}

TEST_F(CustomerDataControllerTest, TheWholeRecordReplacementSetsUpAFreshProfile) {
    customer.ServerTime = Constants::UnixEpochTime().AddMilliseconds(777);
    // The record brings no profile, so one is made with an unselected manager type, and the free
    // pack date is taken from the server clock, 777.
    customer.UpdateCustomerData({{"Userdata", {{"GVX_Cash", 3}}}});
    // This refers into the current record, so it is used just until the next update replaces that
    // record; the last check goes through the holder again.
    const auto& doc = customer.CustomerDataHolder->Userdata;
    ASSERT_TRUE(doc.UserManagerProfile);
    EXPECT_EQ(doc.UserManagerProfile->BaseManagerType, UserManagerProfileContainer::ManagerType::Unselected);
    EXPECT_EQ(doc.FreePackDate, 777);
    customer.UpdateCustomerData(
        {{"Userdata", {{"UserManagerProfile", {{"ManagerUserName", "ABCDEFGHIJKLMNOPQRSTUVWXY"}}}}}});
    // The name sent has 25 letters, and the first 20 are kept.
    EXPECT_EQ(customer.CustomerDataHolder->Userdata.UserManagerProfile->ManagerUserName, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(CustomerDataControllerTest, TheFirstLaunchSetUpCutsByCharactersStartsAdsAndStoresTheChoices) {
    // SetUp does not touch the preferences, so values left by an earlier run would hide whether
    // this update stores them.
    Preferences::DeleteKey("prefcurrency");
    Preferences::DeleteKey("hasacceptedtargetedadsnew");
    int adsStarted = 0;
    // The hook is global and the replacement refers to a local counter, so the former one is kept
    // and put back at the end.
    const auto keptAds = GVX::AppControllerServices::InitAds;
    GVX::AppControllerServices::InitAds = [&] { ++adsStarted; };
    // 25 two-byte characters: the first 20 characters are kept whole.
    std::string name;
    for (int i = 0; i < 25; ++i) name += "\xC3\xA9";
    customer.UpdateCustomerData({{"Userdata",
                                  {{"UserManagerProfile",
                                    {{"ManagerUserName", name},
                                     {"HasAcceptedTargetedAds", true},
                                     {"CustomerDeviceData", {{"CountryCode", "US"}}}}}}}});
    // 20 characters of two bytes each are 40 bytes. A cut at 20 bytes would keep just 10 of them.
    EXPECT_EQ(customer.CustomerDataHolder->Userdata.UserManagerProfile->ManagerUserName, name.substr(0, 40));
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(Preferences::GetString("hasacceptedtargetedadsnew"), "1");
    ASSERT_TRUE(Preferences::HasKey("prefcurrency"));
    // Just remembered, not compared with a fixed number: what matters is that the second update,
    // with another country, leaves it as it is.
    const auto currency = Preferences::GetInt("prefcurrency");
    // A stored currency is kept; the consent follows the profile each time.
    customer.UpdateCustomerData({{"Userdata",
                                  {{"UserManagerProfile",
                                    {{"HasAcceptedTargetedAds", false}, {"CustomerDeviceData", {{"CountryCode", "GB"}}}}}}}});
    EXPECT_EQ(Preferences::GetInt("prefcurrency"), currency);
    EXPECT_EQ(Preferences::GetString("hasacceptedtargetedadsnew"), "0");
    // Ads are started on each update, also when the consent is withdrawn.
    EXPECT_EQ(adsStarted, 2);
    GVX::AppControllerServices::InitAds = keptAds;
}
