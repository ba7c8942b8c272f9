// One pass through each request family against the real backend: start-up
// data, account and privacy, match-ready data, the player market, packs,
// facilities and clans. Each applies the backend's answer to the document,
// and what the backend stored comes back with the next load.
#include "BackendClientFixture.h"
#include "support/StoredRecord.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/ClaimCompletedObjective.h"
#include "app/backend/requests/CompleteTrainingUpgrade.h"
#include "app/backend/requests/CreateClan.h"
#include "app/backend/requests/CreateClub.h"
#include "app/backend/requests/ExchangePlayers.h"
#include "app/backend/requests/GDPRRequestAccountDeletion.h"
#include "app/backend/requests/GetClans.h"
#include "app/backend/requests/GetInitialPlayerData.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/backend/requests/GetShopMetaData.h"
#include "app/backend/requests/GetSpotlightPlayers.h"
#include "app/backend/requests/GetUpdatedPacks.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/backend/requests/JoinClan.h"
#include "app/backend/requests/OpenFreePack.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/backend/requests/SellPlayers.h"
#include "app/data/StaticData.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/events/AppEvents.h"

using json = nlohmann::json;

namespace {

// The tests send requests through the shared call queue and pump until a callback, an event or the
// in-flight count shows the end. They then look in up to three places: the request the backend
// recorded, the account in memory, and the account after a fresh load. Completed counts flow steps
// and currency changes heard on the bus, which lets a test see both that an answer was applied and
// that a refusal changed nothing.
struct Completed {
    int flowSteps = 0;
    int events = 0;
    void onFlow(const GVX::OnCompletedFlowStep&) { ++flowSteps; }
    void onCurrency(const GVX::CurrencyValueChanged&) { ++events; }
};

}  // namespace

class RequestFamiliesTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        loadCustomerRecord();
        // Listening starts after the first load, so whatever that load emits is not counted.
        bus.AddListener(&completed, &Completed::onFlow);
        bus.AddListener(&completed, &Completed::onCurrency);
    }
    // The record in memory is dropped first, so what a test reads afterwards came from the
    // backend. Local changes that were never saved are lost, which the over-long name test relies
    // on.
    void reload() {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        loadCustomerRecord();
    }
    Completed completed;
};

TEST_F(RequestFamiliesTest, StartUpDataFillsTheCataloguesAndThePlayerRecords) {
    createClub();
    std::any records;
    calls.RequestServerCall(std::make_shared<GVX::GetInitialPlayerData>([&](const std::any& r) { records = r; }));
    ASSERT_TRUE(pump([&] { return records.has_value(); }));
    // The any_cast throws if the callback was handed another type, so this line checks the type as
    // well as the number of records.
    EXPECT_EQ(std::any_cast<std::vector<GVX::PlayerData>>(records).size(), GVX::GVXAccount().Players().size());
    const auto sent = json::parse(backend->lastRequest("/RetrievePlayerData")["body"].get<std::string>());
    EXPECT_EQ(sent["playerIds"].size(), GVX::GVXAccount().Players().size());

    int ended = 0;
    // The element type is the shared base, which lets three different requests go through one
    // loop.
    for (std::shared_ptr<GVX::ServerCallTask> task : std::vector<std::shared_ptr<GVX::ServerCallTask>>{
             std::make_shared<GVX::GetUpdatedPacks>(), std::make_shared<GVX::GetShopMetaData>(),
             std::make_shared<GVX::GetUpdatedShopProducts>()})
        calls.RequestServerCallAsync(task, [&](std::exception_ptr) { ++ended; });
    // The completion callback ignores its exception, so the count reaches 3 even when a request
    // fails. The checks below are what prove success.
    ASSERT_TRUE(pump([&] { return ended == 3; }));
    EXPECT_TRUE(GVX::StaticData::MetaDataPackData.has_value());
    EXPECT_TRUE(GVX::StaticData::ShopMetaData.has_value());
    EXPECT_FALSE(GVX::GetUpdatedShopProducts::Categories.empty());
    EXPECT_TRUE(serverCallErrors.empty());
}

TEST_F(RequestFamiliesTest, TheClubAndProfileAreSavedAndComeBackWithTheNextLoad) {
    createClub();
    EXPECT_EQ(completed.flowSteps, 1);
    const auto players = GVX::GVXAccount().Players();
    EXPECT_FALSE(players.empty());
    auto club = GVX::GVXAccount().Club();
    club.Name = "Harbour Rovers FC";
    GVX::GVXAccount().SetClub(club);
    struct Heard {
        int saved = 0;
        void on(const GVX::ClubNameChanged&) { ++saved; }
    } heard;
    bus.AddListener(&heard, &Heard::on);
    // The event handed to the request is emitted when the save has gone through, and that is what
    // the pump waits for.
    calls.RequestServerCall(std::make_shared<GVX::SaveUserProfile>(std::make_shared<GVX::ClubNameChanged>()));
    ASSERT_TRUE(pump([&] { return heard.saved == 1; }));
    // The profile travels as a JSON string inside the JSON body, hence two parses. The ordered
    // type keeps the keys as they were sent; plain json sorts them and would put GVX_Facility
    // before GVX_Tactics, hiding a change of order.
    const auto sent = nlohmann::ordered_json::parse(
        nlohmann::ordered_json::parse(backend->lastRequest("/SaveUserGVX")["body"].get<std::string>())["userprofile"].get<std::string>());
    std::vector<std::string> keys;
    for (auto it = sent.begin(); it != sent.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"GVX_Club", "GVX_Tactics", "GVX_Facility"}));
    reload();
    EXPECT_EQ(GVX::GVXAccount().Club().Name, "Harbour Rovers FC");
    EXPECT_EQ(GVX::GVXAccount().Players().size(), players.size());

    // A profile that breaks the record's rules is refused before anything
    // is sent, naming what it breaks; the stored club stays.
    const auto sends = backend->requests().size();
    club = GVX::GVXAccount().Club();
    club.Name = std::string(61, 'x');
    GVX::GVXAccount().SetClub(club);
    // A try block is used instead of EXPECT_THROW because the message has to be read as well.
    try {
        calls.RequestServerCall(std::make_shared<GVX::SaveUserProfile>());
        ADD_FAILURE() << "an over-long club name was sent";
    } catch (const GVX::ServerCallException& e) {
        EXPECT_NE(std::string(e.what()).find("Name"), std::string::npos) << e.what();
    }
    EXPECT_EQ(backend->requests().size(), sends);
    // The long name is still in the account in memory at this point; the reload discards it and
    // shows the stored one.
    reload();
    EXPECT_EQ(GVX::GVXAccount().Club().Name, "Harbour Rovers FC");
}

TEST_F(RequestFamiliesTest, PrivacyRequestsCheckTheAddressFirst) {
    int answers = 0;
    // The refusal is thrown straight out of the call. An address wrapped in a display name is
    // turned down although it contains a valid one.
    EXPECT_THROW(calls.RequestServerCall(std::make_shared<GVX::GDPRRequestAccountDeletion>(
                     "Someone <someone@example.com>", false, [&](const std::any&) { ++answers; })),
                 GVX::ServerCallException);
    EXPECT_THROW(calls.RequestServerCall(std::make_shared<GVX::GDPRRequestAccountDeletion>(
                     "someone@example.com.", false, [&](const std::any&) { ++answers; })),
                 GVX::ServerCallException);
    calls.RequestServerCall(std::make_shared<GVX::GDPRRequestAccountDeletion>("someone@example.com", false,
                                                                              [&](const std::any&) { ++answers; }));
    // With the flag set to true this text is not held to the address check: the request goes out
    // and is answered.
    calls.RequestServerCall(std::make_shared<GVX::GDPRRequestAccountDeletion>("not an address.", true,
                                                                              [&](const std::any&) { ++answers; }));
    // All four requests share the counter, so exactly 2 also means that neither refused request
    // had called back by then.
    ASSERT_TRUE(pump([&] { return answers == 2; }));
    EXPECT_TRUE(failModals.empty());
}

TEST_F(RequestFamiliesTest, MatchReadyDataAndTheMarketApplyTheBackendsAnswer) {
    createClub();
    bool ready = false;
    calls.RequestServerCall(std::make_shared<GVX::GetMatchReadyData>([&] { ready = true; }));
    ASSERT_TRUE(pump([&] { return ready; }));
    EXPECT_EQ(json::parse(backend->lastRequest("/GVXGetMatchReadyData")["body"].get<std::string>())["callLoc"], 0);

    struct Heard {
        int events = 0;
        void on(const GVX::PlayersUpdated&) { ++events; }
    } heard;
    bus.AddListener(&heard, &Heard::on);
    calls.RequestServerCall(std::make_shared<GVX::GetSpotlightPlayers>(std::make_shared<GVX::PlayersUpdated>()));
    ASSERT_TRUE(pump([&] { return heard.events == 1; })) << (failModals.empty() ? "" : failModals[0]);
    // The offers are kept best first, each with its static record.
    const auto offers = GVX::GVXAccount().SpotlightPlayer();
    ASSERT_FALSE(offers.empty());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // An ASSERT, because the rating comparison below dereferences the record.
        ASSERT_TRUE(offers[i].PlayerData) << i;
        EXPECT_TRUE(GVX::StaticData::PlayerDataDict.contains(offers[i].PlayerID)) << i;
        // The first offer has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GE(offers[i - 1].PlayerData->Rating, offers[i].PlayerData->Rating) << i;
        }
    }

    const auto owned = GVX::GVXAccount().Players();
    // The map is a copy taken before the sale, and its key is the player ID that the request
    // expects.
    const std::int32_t sold = owned.begin()->first;
    calls.RequestServerCall(std::make_shared<GVX::SellPlayers>(std::vector<std::int32_t>{sold},
                                                               std::make_shared<GVX::PlayersUpdated>()));
    // The same listener already counted the spotlight answer, so the sale brings the count to 2.
    ASSERT_TRUE(pump([&] { return heard.events == 2; })) << (failModals.empty() ? "" : failModals[0]);
    EXPECT_FALSE(GVX::GVXAccount().HasPlayer(sold));
    EXPECT_TRUE(analyticsLogged("releasePlayer"));
    // The card has left the account, so the client itself refuses to sell it a second time.
    EXPECT_THROW(calls.RequestServerCall(std::make_shared<GVX::SellPlayers>(std::vector<std::int32_t>{sold}, nullptr)),
                 GVX::ServerCallException);
    reload();
    EXPECT_FALSE(GVX::GVXAccount().HasPlayer(sold));

    // An exchange: the offered cards go, one new card comes, and the
    // profile is saved after it. The backend trades six cards of one colour
    // from a squad large enough to give them up, so the squad is made so
    // behind the service's back first (silver cards: ID % 4 == 0).
    std::vector<std::int32_t> offered;
    editStoredRecord(*backend, uid, [&](json& r) {
        auto& squad = r["Userdata"]["GVX_Players"];
        // The loop ends on the number of cards found, not on the ID. From 8 in steps of 4, with
        // none of them owned, it takes 8, 16, 20, 24, 28 and 32; 12 is passed over because 12 % 11
        // is 1, as it is for the keeper 23 below.
        for (int id = 8; offered.size() < 6; id += 4)
            if (id % 11 != 1 && !squad.contains(std::to_string(id))) {
                squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 0}};
                offered.push_back(id);
            }
        squad["23"] = {{"PlayerID", 23}, {"PlayerDataID", 23}, {"CardType", 3}};  // a keeper who stays
        // These IDs leave a remainder of 1 when divided by 4, so they never fall on an offered
        // card. An ID already in the squad does not make it grow, and the loop simply goes on
        // until there are 30.
        for (int id = 101; squad.size() < 30; id += 4)
            squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 1}};
    });
    // The edit touched only the stored record; without this load the client would not know the
    // offered cards.
    reload();
    std::any card;
    calls.RequestServerCall(std::make_shared<GVX::ExchangePlayers>(offered, [&](const std::any& r) { card = r; }));
    // The card arrives before the profile save that follows it. Waiting for the in-flight count as
    // well keeps the last check from running too early.
    ASSERT_TRUE(pump([&] { return card.has_value() && AjaxRequest::InFlight() == 0; }));
    const auto got = std::any_cast<GVX::Player>(card);
    EXPECT_TRUE(GVX::GVXAccount().HasPlayer(got.PlayerID));
    for (auto id : offered) EXPECT_FALSE(GVX::GVXAccount().HasPlayer(id));
    EXPECT_EQ(json::parse(backend->lastRequest("/ExchangePlayers")["body"].get<std::string>())["players"].size(), 6u);
    EXPECT_FALSE(backend->lastRequest("/SaveUserGVX").is_null());
}

TEST_F(RequestFamiliesTest, TheFreePackAndTheStadiumUpgradeTakeTheBackendsAnswer) {
    createClub();
    auto pack = std::make_shared<GVX::OpenFreePack>();
    calls.RequestServerCall(pack);
    // A refusal ends the wait too, so the next line can print its reason instead of a bare
    // timeout.
    ASSERT_TRUE(pump([&] { return completed.events == 1 || !failModals.empty(); }));
    ASSERT_TRUE(failModals.empty()) << failModals[0];
    EXPECT_GT(GVX::GVXAccount().FreePackNextAvailable(), CustomerDataController::Instance().ServerTimeMilliseconds());
    // The next free pack is refused here until its time.
    EXPECT_THROW(calls.RequestServerCall(std::make_shared<GVX::OpenFreePack>()), GVX::ServerCallException);

    // The backend charges the upgrade and refuses it for want of cash: the
    // client shows the backend's reason and keeps the balance it had.
    const auto cash = GVX::GVXAccount().GVXCash();
    calls.RequestServerCall(std::make_shared<GVX::StartFacilityLevelUpgrade>(1, GVX::GVXAccount().Stadium().Level + 1));
    ASSERT_TRUE(pump([&] { return !failModals.empty(); }));
    // The count is still the 1 from the free pack: the refused upgrade announced no currency
    // change.
    EXPECT_EQ(completed.events, 1);
    EXPECT_EQ(GVX::GVXAccount().GVXCash(), cash);
    EXPECT_LT(GVX::GVXAccount().Stadium().BuildTime, 1);
    // The balance above was the client's own; after a reload the same figure shows that the
    // backend took nothing either.
    reload();
    EXPECT_EQ(GVX::GVXAccount().GVXCash(), cash);

    // The training-facility upgrade completion goes to its own endpoint.
    calls.RequestServerCall(std::make_shared<GVX::CompleteTrainingUpgrade>());
    // This request is given no callback, so the in-flight count is the only sign of its end.
    ASSERT_TRUE(pump([&] { return AjaxRequest::InFlight() == 0; }));
    EXPECT_FALSE(backend->lastRequest("/CompleteTrainingFacilityUpgrade").is_null());
}

TEST_F(RequestFamiliesTest, ClanRequestsShowTheBackendsRefusalsAndResults) {
    // Creating a clan costs 200 credits; a new account holds 100.
    struct Notices {
        int funds = 0;
        void on(const GVX::InsufficentFundsModalOpts&) { ++funds; }
    } notices;
    bus.AddListener(&notices, &Notices::on);
    // The shortfall is found before anything is sent, and it shows in two ways: an exception for
    // the caller and a notice on the bus for the screen.
    EXPECT_THROW(calls.RequestServerCall(std::make_shared<GVX::CreateClan>(json{{"ClanName", "Tide"}}, nullptr)),
                 GVX::ServerCallException);
    EXPECT_EQ(notices.funds, 1);

    // Unlike the creation above, this call does not throw; the refusal comes back later with the
    // backend's own wording.
    calls.RequestServerCall(std::make_shared<GVX::JoinClan>(987654, nullptr));
    ASSERT_TRUE(pump([&] { return !failModals.empty(); }));
    EXPECT_EQ(failModals[0], "No clan with this ID");

    std::any found;
    auto search = std::make_shared<GVX::GetClans>([&](const std::any& r) { found = r; });
    // The space and the ampersand test the encoding: sent raw, the ampersand would end the name
    // and begin another parameter.
    search->SetClanName("Tide & Sea");
    bool ended = false;
    // This callback runs on failure as well, so whether a result arrived is asserted separately.
    calls.RequestServerCallAsync(search, [&](std::exception_ptr) { ended = true; });
    ASSERT_TRUE(pump([&] { return ended; }));
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(std::any_cast<json>(found).is_array());
    // Filters that were not set are still sent, with empty values, and the order of the parameters
    // is part of the comparison.
    EXPECT_EQ(backend->lastRequest("/GetClans")["target"],
              "/GetClans?clanID=&clanName=Tide%20%26%20Sea&clanUID=&limit=&country=&getMembers=false&isAvailable=false");
}

TEST_F(RequestFamiliesTest, AClaimedObjectiveComesBackTypedAndReplacesItsEntry) {
    createClub();
    // The key has to be spelled as it stands, since that is the name the client reads the daily
    // list under. Of the two entries, only the first is complete and has a reward; the second is
    // there to show that a claim leaves its neighbour alone.
    editStoredRecord(*backend, uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array(
            {{{"ID", 4}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 25}}}},
             {{"ID", 5}, {"complete", false}, {"claimed", false}}});
    });
    reload();
    GVX::GVXAccount account;
    ASSERT_EQ(account.DailyObjectives().size(), 2u);
    // The cast gives null for any other reward class, so this shows that the stored JSON became
    // the matching type.
    ASSERT_NE(dynamic_cast<const PremiumCurrencyReward*>(account.DailyObjectives()[0].Reward.get()), nullptr);
    const auto creditsBefore = account.PremiumCurrency();
    bool answered = false;
    calls.RequestServerCall(
        std::make_shared<GVX::ClaimCompletedObjective>(4, 0, [&](const std::any&) { answered = true; }));
    ASSERT_TRUE(pump([&] { return answered; })) << (failModals.empty() ? "" : failModals[0]);
    // The list is read again after the answer, because the claim replaces an entry in the account.
    const auto daily = account.DailyObjectives();
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_TRUE(daily[0].claimed);
    // Only the replaced entry carries this mark. If the whole list had been swapped or marked, the
    // check on the second entry would fail.
    EXPECT_TRUE(daily[0].updated);
    EXPECT_FALSE(daily[1].updated);
    // The 25 is the amount in the edited reward, and the starting balance was read after the
    // reload, so nothing else enters the sum.
    EXPECT_EQ(account.PremiumCurrency(), creditsBefore + 25);
}
