// The requests no screen starts yet: the ones without an endpoint are refused
// before anything is sent, whatever they hold; the others reach the backend
// and apply its answer like their siblings.
#include "BackendClientFixture.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/BuyCompeleteTrainingUpgrade.h"
#include "app/backend/requests/CreateClan.h"
#include "app/backend/requests/GetClanByClanID.h"
#include "app/backend/requests/GetClanInfo.h"
#include "app/backend/requests/GetClanMembers.h"
#include "app/backend/requests/GetClanMembersByClanID.h"
#include "app/backend/requests/GetClansByName.h"
#include "app/backend/requests/GetDailyObjectives.h"
#include "app/backend/requests/GetTopAvailableClans.h"
#include "app/backend/requests/GetUserPermissions.h"
#include "app/backend/requests/PurchaseInstantStadiumUpgrade.h"
#include "app/backend/requests/SaveUserProfileAfterAds.h"
#include "app/backend/requests/UpdateRole.h"
#include "app/events/AppEvents.h"
#include "support/StoredRecord.h"

#include <tuple>

using json = nlohmann::json;

// Adds to the backend fixture a loaded customer record and recorders for toasts, cancelled
// notifications and shortfall notices. The base SetUp must run first because loading the record
// needs its backend; TearDown undoes the hooks in the opposite order.
class UnreachedRequestsTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        loadCustomerRecord();
        bus.AddListener(&notices, &Notices::on);
        GVX::ServerCallServices::ShowToast = [this](const std::string& text) { toasts.push_back(text); };
        GVX::ServerCallServices::CancelNotification = [this](int type) { cancelled.push_back(type); };
    }
    // The hooks are static and their lambdas hold this object's address, so leaving them in place
    // would let a later test write into lists that no longer exist.
    void TearDown() override {
        GVX::ServerCallServices::ShowToast = [](const std::string&) {};
        GVX::ServerCallServices::CancelNotification = [](int) {};
        BackendClientTest::TearDown();
    }
    // Gives the stored record a balance and loads it into the client.
    void setCredits(std::int64_t credits) {
        // The balance is changed in the backend's record and the client's copy is then dropped and
        // loaded again. Both sides so agree on it, which matters because the client checks credits
        // itself before sending.
        editStoredRecord(*backend, uid, [credits](json& r) { r["Userdata"]["Credits"] = credits; });
        CustomerDataController::Instance().CustomerDataHolder.reset();
        loadCustomerRecord();
    }
    // Gives the text of the refusal, or "sent" when nothing was thrown, so one comparison covers
    // both outcomes. A call that is not refused is really started.
    std::string refusal(const std::shared_ptr<GVX::ServerCallBase>& call) {
        try {
            calls.RequestServerCall(call);
        } catch (const GVX::ServerCallException& e) {
            return e.what();
        }
        return "sent";
    }
    // Counts the notices that ask the player to get more credits; the credit checks raise one for
    // each refusal.
    struct Notices {
        int funds = 0;
        void on(const GVX::InsufficentFundsModalOpts&) { ++funds; }
    } notices;
    std::vector<std::string> toasts;
    std::vector<int> cancelled;
};

TEST_F(UnreachedRequestsTest, RequestsWithoutAnEndpointAreRefusedBeforeAnythingIsSent) {
    setCredits(1000);
    const auto none = [](const std::any&) {};
    // The purchase costs 100 and the balance is 1000, so it passes its credit check and is refused
    // for the missing title like the rest.
    const std::vector<std::pair<const char*, std::shared_ptr<GVX::ServerCallBase>>> cases = {
        {"GetClanByClanID", std::make_shared<GVX::GetClanByClanID>(3, none)},
        {"GetClanByClanID, negative ID", std::make_shared<GVX::GetClanByClanID>(-1, none)},
        {"GetClanInfo", std::make_shared<GVX::GetClanInfo>(3)},
        {"GetClanMembers", std::make_shared<GVX::GetClanMembers>(0, none)},
        {"GetClansByName", std::make_shared<GVX::GetClansByName>("", none)},
        {"GetTopAvailableClans", std::make_shared<GVX::GetTopAvailableClans>(-4)},
        {"GetUserPermissions", std::make_shared<GVX::GetUserPermissions>(none)},
        {"UpdateRole", std::make_shared<GVX::UpdateRole>(none)},
        {"PurchaseInstantStadiumUpgrade", std::make_shared<GVX::PurchaseInstantStadiumUpgrade>(
                                              100, std::vector<std::int32_t>{1, 2}, 2, [] {})},
    };
    // Taken after setCredits, whose own loading also reaches the backend. Comparing the total
    // number of requests catches one sent to any path.
    const auto before = backend->requests().size();
    for (const auto& [name, call] : cases) EXPECT_EQ(refusal(call), "Server Call Exception: Data title has not been set.") << name;
    EXPECT_EQ(backend->requests().size(), before);
    EXPECT_EQ(notices.funds, 0);
}

TEST_F(UnreachedRequestsTest, CreditChecksComeFirstAndNoticeTheShortfall) {
    // One credit short of the price of 100. The stadium purchase has no title either, as the test
    // above shows, so the funds message proves that the credit check runs before the title check.
    setCredits(99);
    EXPECT_EQ(refusal(std::make_shared<GVX::PurchaseInstantStadiumUpgrade>(100, std::vector<std::int32_t>{1}, 2, [] {})),
              "Server Call Exception: Insufficient funds");
    EXPECT_EQ(notices.funds, 1);
    EXPECT_EQ(refusal(std::make_shared<GVX::BuyCompeleteTrainingUpgrade>(100)), "Server Call Exception: Insufficient funds");
    EXPECT_EQ(notices.funds, 2);
    // The clan check of the member fetch comes before the common checks.
    EXPECT_EQ(refusal(std::make_shared<GVX::GetClanMembersByClanID>(-1, "m", [](const std::any&) {})),
              "Server Call Exception: Clan ID cannot be less than 0");
}

TEST_F(UnreachedRequestsTest, TheInstantTrainingUpgradeIsChargedByTheBackend) {
    // An upgrade is running for another hour; paying finishes it now.
    const auto now = CustomerDataController::Instance().ServerTimeMilliseconds();
    // The times are in milliseconds, so one hour is 3600 * 1000. The stored level is 2, which
    // makes 3 the level expected after the upgrade is finished.
    editStoredRecord(*backend, uid, [now](json& r) {
        r["Userdata"]["Credits"] = 500;
        r["Userdata"]["GVX_TrainingFacilityLevel"] = 2;
        r["Userdata"]["GVX_TrainingFacilityUpgradeTime"] = now + 3600 * 1000;
    });
    CustomerDataController::Instance().CustomerDataHolder.reset();
    loadCustomerRecord();
    // An event type of this test alone, handed to the request and raised once the purchase has
    // succeeded, so nothing else on the bus can bring the count to 1.
    struct Upgraded : GVX::EventBase {};
    int upgraded = 0;
    struct Counter {
        int* n;
        void on(const Upgraded&) { ++*n; }
    } counter{&upgraded};
    bus.AddListener(&counter, &Counter::on);
    calls.RequestServerCall(std::make_shared<GVX::BuyCompeleteTrainingUpgrade>(40, std::make_shared<Upgraded>()));
    // Waits for success or failure, so a refused purchase ends the wait at once and the next line
    // shows its message instead of a bare time-out.
    ASSERT_TRUE(pump([&] { return upgraded == 1 || !failModals.empty(); }));
    ASSERT_TRUE(failModals.empty()) << failModals[0];
    const auto sent = json::parse(backend->lastRequest("/CompleteTrainingFacilityUpgrade")["body"].get<std::string>());
    EXPECT_EQ(sent["instantfinish"], true);
    GVX::GVXAccount account;
    EXPECT_EQ(account.TrainingFacilityLevel(), 3);
    // The test does not expect exactly 40 less: the backend sets the charge, so it only checks
    // that the balance went down from 500.
    EXPECT_LT(account.PremiumCurrency(), 500);
    // The list must hold this one number, so the notification is cancelled once and no other is
    // touched.
    EXPECT_EQ(cancelled, std::vector<int>{101});
    // What the backend charged is what the next load shows.
    const auto credits = account.PremiumCurrency();
    CustomerDataController::Instance().CustomerDataHolder.reset();
    loadCustomerRecord();
    EXPECT_EQ(GVX::GVXAccount().PremiumCurrency(), credits);
}

TEST_F(UnreachedRequestsTest, TheSaveAfterAnAdvertSendsOnlyWhatTheVideoShortened) {
    // The timers are the backend's: a save that would shorten a pack slot's
    // or the training upgrade's timer is refused.
    const std::vector<std::tuple<GVX::RewardVideoType, std::vector<std::string>, bool>> cases = {
        {GVX::RewardVideoType::StadiumUpgradeTimer, {"GVX_Facility"}, true},
        {GVX::RewardVideoType::MatchPackTimer, {"TimedPacks"}, false},
        {GVX::RewardVideoType::TrainingFacilitiesUpgradeTimer, {"GVX_TrainingFacilityUpgradeTime"}, false},
        {GVX::RewardVideoType::MatchPackTimer2, {"GVX_Club", "GVX_Tactics", "GVX_Facility"}, true},
    };
    // The second entry is the exact list of profile members sent, and the third says whether the
    // backend accepts them. MatchPackTimer2 behaves unlike MatchPackTimer: it sends the club,
    // tactics and facility and no pack timer.
    for (const auto& [type, members, saved] : cases) {
        failModals.clear();
        calls.RequestServerCall(std::make_shared<GVX::SaveUserProfileAfterAds>(type));
        // Accepted and refused saves both end with nothing in flight, so one wait serves both
        // kinds of case.
        ASSERT_TRUE(pump([&] { return AjaxRequest::InFlight() == 0; }));
        if (saved) {
            ASSERT_TRUE(failModals.empty()) << failModals[0];
        } else {
            // The refused cases send a single member, so the first name in the list is the one the
            // message must quote.
            ASSERT_EQ(failModals.size(), 1u);
            EXPECT_EQ(failModals[0], "the profile save cannot change \"" + members[0] + "\"");
        }
        // The backend records a request even when it refuses it, so what was sent is checked in
        // both outcomes.
        const auto body = json::parse(backend->lastRequest("/SaveUserGVX")["body"].get<std::string>());
        // The profile is JSON text inside the JSON body, hence the second parse. The ordered type
        // keeps the members as they were written, so the comparison below covers their order too.
        const auto profile = nlohmann::ordered_json::parse(body["userprofile"].get<std::string>());
        std::vector<std::string> sent;
        for (const auto& [key, value] : profile.items()) sent.push_back(key);
        // The case's number is printed because the tests share one loop and a failure would not
        // otherwise say which case it was.
        EXPECT_EQ(sent, members) << static_cast<int>(type);
    }
}

TEST_F(UnreachedRequestsTest, DailyObjectivesPostToTheBaseAddress) {
    calls.RequestServerCall(std::make_shared<GVX::GetDailyObjectives>());
    ASSERT_TRUE(pump([&] { return AjaxRequest::InFlight() == 0; }));
    EXPECT_TRUE(failModals.empty());
    // A request recorded under "/" shows that no endpoint name was added to the base address.
    EXPECT_FALSE(backend->lastRequest("/").is_null());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(UnreachedRequestsTest, TheMemberFetchHandsOnTheClansMembersAndTheAskedMember) {
    setCredits(300);
    // Stays empty until the callback runs, so has_value() doubles as the sign that the reply was
    // handled.
    std::any made;
    calls.RequestServerCall(std::make_shared<GVX::CreateClan>(json{{"ClanName", "Tide"}, {"LevelReq", 0}},
                                                              [&](const std::any& r) { made = r; }));
    ASSERT_TRUE(pump([&] { return made.has_value() || !failModals.empty(); }));
    ASSERT_TRUE(failModals.empty()) << failModals[0];
    // The backend assigns the clan's ID, so it is read from the reply and used for the fetch that
    // follows.
    const int clanID = std::any_cast<json>(made).at("ClanID").get<int>();

    std::any found;
    calls.RequestServerCall(std::make_shared<GVX::GetClanMembersByClanID>(clanID, "asked-member",
                                                                          [&](const std::any& r) { found = r; }));
    ASSERT_TRUE(pump([&] { return found.has_value() || !failModals.empty(); }));
    // The wait also ends on a failure modal; this stops the test before the cast, which would
    // throw on an empty value.
    ASSERT_TRUE(found.has_value());
    const auto members = std::any_cast<GVX::GetClanMembersOpts>(found);
    // No such member is in the clan, whose one member is its creator. The asked ID is handed on as
    // given and is not looked up in the list.
    EXPECT_EQ(members.MemberUID, "asked-member");
    ASSERT_EQ(members.ClanMembers.size(), 1u);
    // The query names the clan but not the asked member, so it is the client that adds that ID to
    // the result.
    EXPECT_EQ(backend->lastRequest("/GetClans")["target"],
              "/GetClans?clanID=" + std::to_string(clanID) + "&getMembers=true");
}
