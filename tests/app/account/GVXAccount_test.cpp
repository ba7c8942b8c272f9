/*
 * Loads customer records into a CustomerDataController and checks what GVXAccount reads from them,
 * writes into them and works out from them. The account works on the controller's current
 * document, so a record must be loaded before a getter or setter is used. Queries about rating,
 * country, league, club or position also need the card's static record in the global
 * StaticData::PlayerDataDict, and the timers compare with the controller's ServerTime. Two
 * round-trip tests share one record that fills the whole document, while the others use a small
 * squad of four cards or an empty record.
 */
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "app/json/TacticsJson.h"
#include "platform/Random.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace GVX;
using nlohmann::json;

// A customer record as the backend sends it, with owned cards whose static
// records are in the store.
class GVXAccountTest : public ::testing::Test {
protected:
    // The static data is global, so each test starts by resetting it. The fixed server time, 1
    // June 2024 12:00 UTC, is 1717243200000 in Unix milliseconds; the timer tests count from it,
    // so their results do not depend on the machine's clock.
    void SetUp() override {
        ResetStaticData();
        customers.ServerTime = DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    }
    // Resets again afterwards, so the player records added here do not reach tests of other
    // fixtures in the same program.
    void TearDown() override { ResetStaticData(); }

    // The card's own id and the id of the footballer it shows are separate: several cards may
    // share one PlayerDataID.
    static json card(std::int32_t id, std::int32_t dataID) {
        return {{"PlayerID", id}, {"PlayerDataID", dataID}, {"CardType", 1}, {"GamesPlayed", 3}};
    }
    static void addRecord(std::int32_t id, std::int32_t dataID, std::int32_t rating, std::int32_t country,
                          std::int32_t league, std::int32_t club, std::int32_t position) {
        PlayerData p;
        p.PlayerID = id;
        p.PlayerDataID = dataID;
        p.Rating = rating;
        p.CountryDataID = country;
        p.LeagueID = league;
        p.ClubDataID = club;
        p.Position = position;
        // The store is keyed by the card's PlayerID, not by its PlayerDataID. Cards 2 and 4 both
        // show footballer 502 and still have their own ratings, 85 and 90.
        StaticData::PlayerDataDict[id] = p;
    }

    // Four cards: two of them of the same footballer.
    json squadRecord() {
        // The values are picked to give ties and distinct orders in SortsFiltersAndCounts:
        // countries 61, 65, 61, 65, leagues 1, 2, 1, 1 and clubs 101, 201, 102, 201 for cards 1 to
        // 4. Changing one of them changes the expected lists there.
        addRecord(1, 501, 80, 61, 1, 101, 1);
        addRecord(2, 502, 85, 65, 2, 201, 256);
        addRecord(3, 503, 75, 61, 1, 102, 256);
        addRecord(4, 502, 90, 65, 1, 201, 16384);
        json players = json::object();
        // JSON object keys are texts, so the ids are turned into "1" to "4" here; the load turns
        // them back into the whole-number keys of the player map.
        for (auto [id, dataID] : {std::pair{1, 501}, {2, 502}, {3, 503}, {4, 502}})
            players[std::to_string(id)] = card(id, dataID);
        // The line-up has 16 entries, with -1 for a free place. Cards 3, 1 and 2 stand at indexes
        // 0, 1 and 3, and card 4 stands at index 11, which the line-up queries count as the bench.
        // The credits lie beyond 32 bits, one timed pack slot is null and the profile flags are
        // texts in mixed letter case, so each of these forms goes through the reader.
        return {{"userdata",
                 {{"GVX_Players", players},
                  {"GVX_Tactics", {{"lineUp", {3, 1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 4, -1, -1, -1, -1}}}},
                  {"GVX_Cash", 1200},
                  {"Credits", 5000000000LL},
                  {"FreePackNextAvailable", 0},
                  {"GVX_Packs", {{"Gold#SeasonPass#3", 2}}},
                  {"TimedPacks", {{"0", {{"PackID", "Bronze#Match#1"}, {"PackOpenTime", 0}}}, {"1", nullptr}}},
                  {"ExtraSlotPack", {{"PackID", 7}, {"ExpirationTime", 99}}},
                  {"UserClanData", {{"CurrentClanEvent", {{"EventID", 3}}}}},
                  {"SpotlightRefreshCount", 2},
                  {"UserManagerProfile", {{"HasAcceptedTargetedAds", "True"}, {"IsOver18", "false"}}}}},
                {"AccountDeletionRequested", true},
                {"GDPRejectedDate", 17}};
    }

    // The fixture has its own controller in place of the shared instance. It must stay declared
    // before the account, because members are built in the order of declaration and the account is
    // built from it.
    CustomerDataController customers;
    GVXAccount account{customers};
};

// A fresh controller holds no document. Reads, writes and counts alike throw std::logic_error
// then; they do not fall back to the values of a new document.
TEST_F(GVXAccountTest, NothingIsReadBeforeACustomerRecordIsLoaded) {
    EXPECT_THROW(account.GVXCash(), std::logic_error);
    EXPECT_THROW(account.SetGVXCash(5), std::logic_error);
    EXPECT_THROW(account.GetNumberOfPlayersOnAccount(), std::logic_error);
}

TEST_F(GVXAccountTest, TypedReadsOfALoadedDocument) {
    customers.LoadCustomerRecord(squadRecord());
    EXPECT_EQ(account.GVXCash(), 1200);
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
    // GetPlayer returns an optional: an id that is not owned, such as 99, gives an empty result
    // and no exception, so callers must check before they use the arrow.
    EXPECT_EQ(account.GetPlayer(2)->GamesPlayed, 3);
    EXPECT_EQ(account.GetPlayer(99), std::nullopt);
    EXPECT_TRUE(account.HasPlayer(4));
    EXPECT_EQ(account.Packs().at("Gold#SeasonPass#3"), 2);
    const auto timed = account.TimedPacks();
    // A null slot is kept as an entry without a pack, so two slots are counted although one pack
    // exists. An open time of 0 reads as Locked.
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_EQ(timed.at(0)->GetTimedPackState(customers.ServerTime), TimedPackState::Locked);
    EXPECT_FALSE(timed.at(1));
    EXPECT_EQ(account.ExtraSlotPack().ExpirationTime, 99);
    EXPECT_EQ(account.UserClanData().CurrentClanEvent["EventID"], 3);
    EXPECT_EQ(account.SpotlightRefreshCount(), 2);
    EXPECT_TRUE(account.HasUserRequestedDeletion());
    EXPECT_FALSE(account.HasUserRequestedData());
    // This date comes from "GDPRejectedDate" on the outer record, not from "GDPRRejectedDate"
    // inside the user data. The names differ by one letter.
    EXPECT_EQ(account.UserTrackingConsentRemovedDate(), 17);
    // Members the record does not send keep the values of a new document.
    EXPECT_EQ(account.FacilityLevel(), 1);
    EXPECT_EQ(account.TrainingCreditBoughtTimes(), 1);
    EXPECT_EQ(account.Training().Level, 1);
    // The flags were sent as the texts "True" and "false" and arrive as booleans, whatever the
    // case of the first letter. The record sent no data pack, so its id keeps the default of -1.
    const auto& profile = customers.CustomerDataHolder->Userdata.UserManagerProfile;
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->HasAcceptedTargetedAds);
    EXPECT_FALSE(profile->IsOver18);
    EXPECT_EQ(profile->DataPackHolder.DataPackId, -1);
}

TEST_F(GVXAccountTest, WritesReplaceTheMemberOfTheCurrentDocument) {
    customers.LoadCustomerRecord(squadRecord());
    // The auto variable is a copy, so erasing card 3 from it changes nothing in the document until
    // SetPlayers stores the whole map.
    auto players = account.Players();
    players.erase(3);
    account.SetPlayers(players);
    account.SetGVXCash(7000000000LL);
    account.SetHasUserRequestedData(true);
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 3);
    EXPECT_FALSE(account.HasPlayer(3));
    // Looks past the account into the controller's document to show that the setter wrote there.
    // 7000000000 is above 2147483647, the largest signed 32-bit number, so a narrower type on the
    // way would change it.
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.GVX_Cash, 7000000000LL);
    EXPECT_TRUE(customers.CustomerDataHolder->GDPRDataRequested);
    const json written = Json::Write(customers.CustomerDataHolder->Userdata);
    EXPECT_EQ(written["GVX_Cash"], 7000000000LL);
    EXPECT_FALSE(written["GVX_Players"].contains("3"));
    // The manager profile's flags are written as texts.
    EXPECT_EQ(written["UserManagerProfile"]["HasAcceptedTargetedAds"], "true");

    // A later document from the backend replaces everything again.
    customers.LoadCustomerRecord(squadRecord());
    // The setter's changes live in the document they were made in: after a new load card 3 is back
    // and the cash is 1200 again.
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
    EXPECT_EQ(account.GVXCash(), 1200);
}

TEST_F(GVXAccountTest, CreditsKeepAll64Bits) {
    // The credit balance used to be read and written as 32 bits.
    customers.LoadCustomerRecord(squadRecord());
    // Cut to 32 bits, 5000000000 would become 705032704, so the exact comparison catches a narrow
    // type in the reader. The next check does the same for the writer.
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.Credits, 5000000000LL);
    const json written = Json::Write(customers.CustomerDataHolder->Userdata);
    EXPECT_EQ(written["Credits"], 5000000000LL);
    // Feeds the written user data back in under "userdata", so the value passes through reader,
    // writer and reader again.
    customers.LoadCustomerRecord(json{{"userdata", written}});
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.Credits, 5000000000LL);
    // A new document starts with 100 credits and 500 cash.
    customers.LoadCustomerRecord(json::object());
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.Credits, 100);
    EXPECT_EQ(account.GVXCash(), 500);
}

TEST_F(GVXAccountTest, ABrokenRecordLeavesTheCurrentOneInPlace) {
    customers.LoadCustomerRecord(squadRecord());
    json broken = squadRecord();
    // Just one member deep inside one card is broken. The rest of the record could be read, yet
    // the load is refused as a whole.
    broken["userdata"]["GVX_Players"]["2"]["GamesPlayed"] = "three";
    try {
        customers.LoadCustomerRecord(broken);
        FAIL();
    } catch (const Json::FormatError& e) {
        // The text is part of the check: the path with the map key "2" as one of its steps, then
        // the kind expected and the kind found. A change to the wording in the reader breaks this
        // test.
        EXPECT_STREQ(e.what(), "Userdata.GVX_Players.2.GamesPlayed: expected a whole number, found a text");
    }
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
}

// A customer record that sets every member of the user-data document, with
// values that differ from a new record's, in the document's own order.
// Typed records are given in their written form, so the whole record is
// expected to read back unchanged.
nlohmann::ordered_json fullCustomerRecord() {
    using oj = nlohmann::ordered_json;
    // Records with many members are built as typed objects and written with Json::Write, which
    // also puts out the members left at their defaults. A literal holding just the set members
    // would differ from the document after a load and a write, and the round-trip tests compare
    // for equality.
    Player card;
    card.PlayerID = 12;
    card.PlayerDataID = 512;
    card.GamesPlayed = 9;
    ClubStadium stadium;
    stadium.Name = "Quay Park";
    stadium.Level = 5;
    // The values are given by position, and the second one is the build time in Unix milliseconds:
    // 1717243400000 is 200 seconds after the fixture's server time.
    stadium.StadiumPieces = {StadiumPiece{2, 1717243400000, {{"PieceID", 3}}, 800}};
    Training training;
    training.Level = 2;
    training.TrainingSlots = {json{{"SlotID", 0}}};
    UsersBattlePass pass;
    pass.ClaimedFree = {1, 2};
    pass.IsPremium = true;
    pass.Level = 3;
    pass.XP = 50;
    UserManagerProfileContainer profile;
    profile.ManagerUserName = "Sam";
    profile.BaseManagerType = UserManagerProfileContainer::ManagerType::TacticalManager;
    profile.ManagerXP = 70;
    profile.HasAcceptedTargetedAds = true;
    profile.DataPackHolder = {"https://packs.example/1", 4, "Pack one"};
    profile.CustomerDeviceData.Email = "sam@example.com";
    profile.CustomerDeviceData.CountryCode = "GB";

    // An ordered_json object keeps the order of insertion, while plain json sorts its keys. The
    // lines below must therefore stay in the order in which the writer puts out the members, or
    // TheRecordIsWrittenBackWithTheSameMembersInOrder fails.
    oj doc = oj::object();
    doc["SeasonNumber"] = 4;
    doc["GameStage"] = {{"State", 3}, {"StateStep", 2}, {"Data", {{"step", "club"}}}};
    doc["Language"] = "es_ES";
    doc["FreePackNextAvailable"] = 1717243200000;
    doc["GDPRAcceptedDate"] = 11;
    doc["GDPRRejectedDate"] = 12;
    doc["Cosmetics_Badges"] = {1, 2};
    doc["Cosmetics_Banners"] = {3};
    doc["Cosmetics_Kits"] = {4, 5};
    doc["Cosmetics_StadiumCornerFlags"] = {6};
    doc["Cosmetics_StadiumPitchStyles"] = {7};
    doc["Cosmetics_StadiumSeats"] = {8};
    doc["Club_Value"] = 900;
    doc["GVX_Cash"] = 1200;
    Club club;
    club.Name = "Harbour Town";
    club.BadgeID = 3;
    doc["GVX_Club"] = Json::Write(club);
    doc["SeasonalData"] = {{"Wins", 2}, {"Losses", 1}, {"Draws", 0}};
    doc["GVX_CurrentSeason"] = {{"PointsEarned", 6}, {"MatchesPlayed", 1}};
    doc["GVX_PreviousSeason"] = {{"PointsEarned", 30}, {"MatchesPlayed", 10}};
    doc["GVX_TrainingFacilityLevel"] = 2;
    doc["GVX_TrainingFacilityUpgradeTime"] = 1717243260000;
    doc["GVX_StadiumFacilityLevel"] = 3;
    doc["GVX_Facility_Level"] = 4;
    doc["GVX_Facility"] = Json::Write(stadium);
    doc["GVX_Training"] = Json::Write(training);
    doc["GVX_CreditBoughtTrainingAmount"] = 6;
    doc["GVX_NextFreeTrainingCardTime"] = 1717243320000;
    auto tactics = TacticsJson::NewRecord();
    (*tactics->lineUp)[0] = 12;
    tactics->inst->formationid = 2;
    // Tactics are written by their own TacticsJson class and not by Json::Write, so the property
    // table below needs a reader of its own for them as well.
    doc["GVX_Tactics"] = TacticsJson{}.WriteJson(tactics);
    doc["GVX_Players"] = {{"12", Json::Write(card)}};
    doc["GVX_Division"] = {{"DivisionID", 7}, {"TotalPoints", 40}, {"MatchHistory", {0, 2}},
                           {"PlayedGames", 2}, {"Wins", 1}, {"Draws", 1}, {"Losses", 0}, {"overallDivGames", 10}};
    doc["GVX_Packs"] = {{"Gold#SeasonPass#3", 2}};
    doc["GVX_DivisionTrackedData"] = {{"7", {{"Champions", 1}, {"MidTables", 0}, {"Promotions", 2}, {"Relegations", 0}}}};
    doc["GVX_TimesInDivision"] = {{"7", 3}};
    doc["GVX_LastFixtures"] = {{{"opponentName", "Rovers"}, {"Result", 1}, {"goalsScored", 0}, {"goalsConceded", 2}}};
    doc["GVX_BattlePass"] = Json::Write(pass);
    doc["ExtraSlotPack"] = {{"PackID", 7}, {"ExpirationTime", 99}};
    doc["TimedPacks"] = {{"0", {{"PackID", "Bronze#Match#1"}, {"PackOpenTime", 0}}}, {"1", nullptr}};
    PlayerExchangeData challenge;
    challenge.PK = "x1";
    challenge.Criteria.Nationality = {{44, 3}};
    challenge.EndDate = 1717243500000;
    doc["UsersPlayerExchangeChallenges"] = {Json::Write(challenge)};
    doc["UserClanData"] = {{"CurrentClanEvent", {{"EventID", 3}}}, {"PreviousClanEvent", nullptr}};
    doc["PlayerSpotlightRefreshTimer"] = 1717243380000;
    doc["SpotlightRefreshCount"] = 2;
    doc["SpotlightRefreshCost"] = 100;
    SpotlightPlayer offer;
    offer.PlayerID = 40;
    offer.Cost = 100;
    // The offer's static record has to be assigned before the arrow on the next line can reach its
    // id.
    offer.PlayerData = PlayerData();
    offer.PlayerData->PlayerID = 40;
    doc["SpotlightPlayers"] = {Json::Write(offer)};
    doc["Banned"] = true;
    doc["EndOfSeasonData"] = {{"packAchieved", "Gold#EndOfSeason#1"}, {"PlayerPicks", oj::array()}};
    doc["PlayerExchangeChallenges"] = {"challenge-1"};
    // Builds one objective in written form. Its values mix a number, a text and a null, so the
    // round trip shows that each kind of value survives as it is.
    auto objective = [](std::int32_t id, std::shared_ptr<BattlePassReward> reward) {
        Objective o;
        o.ID = id;
        o.Name = "gvx-objective-" + std::to_string(id);
        o.Value = {json(3), json("goals"), json(nullptr)};
        o.Reward = std::move(reward);
        return Json::Write(o);
    };
    // This reward is handed on through a pointer to its base type. The other two objectives have
    // no reward, so a filled and an empty pointer both go through the round trip.
    auto pack = std::make_shared<PackReward>();
    pack->itemID = 2;
    pack->packType = 3;
    pack->packID = "gold";
    // The member name has to be spelled exactly like this, since it is the name the document reads
    // and writes. ReadingRulesOfTheDocument shows that "ObjectivesDaily" is ignored.
    doc["ObjcetivesDaily"] = {objective(1, pack)};
    doc["ObjectivesSeasonal"] = {objective(2, nullptr)};
    doc["ObjectivesAccount"] = {objective(3, nullptr)};
    doc["CashToAdd"] = 25;
    doc["FreePackDate"] = 1717000000000;
    doc["Credits"] = 5000000000LL;
    doc["UserManagerProfile"] = Json::Write(profile);
    doc["ReleaseRewardClaimed"] = true;

    oj meta = oj::object();
    meta["DailyLoginRewardsDict"] = {{"day1", {{"Credits", 5}, {"Boosts", 0}, {"CashToAdd", 10}}}};
    meta["Version"] = {{"IOS", {"1.0.3"}}, {"Android", {"1.0.4"}}};
    meta["ServerTime"] = 1717243200000;
    meta["ErrorSettings"] = {{"ErrorIgnoreList", {"timeout"}}, {"ErrorsReportBugModalToggleList", oj::array()}};

    oj record = oj::object();
    record["Userdata"] = doc;
    record["Metadata"] = meta;
    record["AccountDeletionRequested"] = true;
    record["GDPRDataRequested"] = true;
    record["GDPRejectedDate"] = 1;
    return record;
}

// The order of the names is the point of this helper. It holds for ordered_json arguments; a plain
// json value passed in would already have its keys sorted, and the order check would then say
// nothing about the writer.
std::vector<std::string> memberNames(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
    return names;
}

TEST_F(GVXAccountTest, EveryPropertyReadsItsDocumentMember) {
    const nlohmann::ordered_json record = fullCustomerRecord();
    // The conversion to plain json sorts the keys, so the load is given the members in another
    // order than the document's own and must find them by name.
    customers.LoadCustomerRecord(json(record));
    const json doc = json(record["Userdata"]);
    // Facade property, the document member it stands for, and its value in
    // written form.
    struct Row {
        // The property name serves as the failure message; the member name picks the expected
        // value from the loaded document. The two differ in many rows, as with Stadium and
        // "GVX_Facility".
        const char* property;
        const char* member;
        std::function<json(const GVXAccount&)> read;
    };
    // Wraps a getter so that its result is compared in written form. The outer conversion to plain
    // json sorts the keys, which keeps differences in member order out of this test.
    auto as = [](auto get) { return [get](const GVXAccount& a) { return json(Json::Write(get(a))); }; };
    const Row rows[] = {
        {"FreePackNextAvailable", "FreePackNextAvailable", as([](auto& a) { return a.FreePackNextAvailable(); })},
        {"GameStage", "GameStage", as([](auto& a) { return a.GameStage(); })},
        {"Cosmetics_Badges", "Cosmetics_Badges", as([](auto& a) { return a.Cosmetics_Badges(); })},
        {"Cosmetics_Banners", "Cosmetics_Banners", as([](auto& a) { return a.Cosmetics_Banners(); })},
        {"Cosmetics_Kits", "Cosmetics_Kits", as([](auto& a) { return a.Cosmetics_Kits(); })},
        {"Cosmetics_Stadium_Seats", "Cosmetics_StadiumSeats", as([](auto& a) { return a.Cosmetics_Stadium_Seats(); })},
        {"Cosmetics_Stadium_Pitch", "Cosmetics_StadiumPitchStyles",
         as([](auto& a) { return a.Cosmetics_Stadium_Pitch(); })},
        {"Cosmetics_Stadium_CornerFlags", "Cosmetics_StadiumCornerFlags",
         as([](auto& a) { return a.Cosmetics_Stadium_CornerFlags(); })},
        {"Club_Value", "Club_Value", as([](auto& a) { return a.Club_Value(); })},
        {"Club", "GVX_Club", as([](auto& a) { return a.Club(); })},
        {"SeasonalData", "SeasonalData", as([](auto& a) { return a.SeasonalData(); })},
        {"DivisionHistory", "GVX_DivisionTrackedData", as([](auto& a) { return a.DivisionHistory(); })},
        {"GVXCash", "GVX_Cash", as([](auto& a) { return a.GVXCash(); })},
        {"TrainingFacilityLevel", "GVX_TrainingFacilityLevel", as([](auto& a) { return a.TrainingFacilityLevel(); })},
        {"TrainingFacilityTimer", "GVX_TrainingFacilityUpgradeTime",
         as([](auto& a) { return a.TrainingFacilityTimer(); })},
        {"StadiumFacilityLevel", "GVX_StadiumFacilityLevel", as([](auto& a) { return a.StadiumFacilityLevel(); })},
        {"TrainingCreditBoughtTimes", "GVX_CreditBoughtTrainingAmount",
         as([](auto& a) { return a.TrainingCreditBoughtTimes(); })},
        {"Stadium", "GVX_Facility", as([](auto& a) { return a.Stadium(); })},
        {"Training", "GVX_Training", as([](auto& a) { return a.Training(); })},
        {"FacilityLevel", "GVX_Facility_Level", as([](auto& a) { return a.FacilityLevel(); })},
        {"NextFreeTrainingCardTime", "GVX_NextFreeTrainingCardTime",
         as([](auto& a) { return a.NextFreeTrainingCardTime(); })},
        {"Tactics", "GVX_Tactics", [](const GVXAccount& a) { return json(TacticsJson{}.WriteJson(a.Tactics())); }},
        {"Players", "GVX_Players", as([](auto& a) { return a.Players(); })},
        {"CompletedExchangeChallenges", "PlayerExchangeChallenges",
         as([](auto& a) { return a.CompletedExchangeChallenges(); })},
        {"DailyObjectives", "ObjcetivesDaily", as([](auto& a) { return a.DailyObjectives(); })},
        {"SeasonalObjectives", "ObjectivesSeasonal", as([](auto& a) { return a.SeasonalObjectives(); })},
        {"AccountObjectives", "ObjectivesAccount", as([](auto& a) { return a.AccountObjectives(); })},
        {"Division", "GVX_Division", as([](auto& a) { return a.Division(); })},
        {"isBanned", "Banned", as([](auto& a) { return a.isBanned(); })},
        {"Packs", "GVX_Packs", as([](auto& a) { return a.Packs(); })},
        {"LastFixtures", "GVX_LastFixtures", as([](auto& a) { return a.LastFixtures(); })},
        {"battlePassData", "GVX_BattlePass", as([](auto& a) { return a.battlePassData(); })},
        {"userLanguage", "Language", as([](auto& a) { return a.userLanguage(); })},
        {"TimedPacks", "TimedPacks", as([](auto& a) { return a.TimedPacks(); })},
        {"ExtraSlotPack", "ExtraSlotPack", as([](auto& a) { return a.ExtraSlotPack(); })},
        {"UserClanData", "UserClanData", as([](auto& a) { return a.UserClanData(); })},
        {"PlayerSpotlightRefreshTimer", "PlayerSpotlightRefreshTimer",
         as([](auto& a) { return a.PlayerSpotlightRefreshTimer(); })},
        {"SpotlightPlayer", "SpotlightPlayers", as([](auto& a) { return a.SpotlightPlayer(); })},
        {"SpotlightRefreshCount", "SpotlightRefreshCount", as([](auto& a) { return a.SpotlightRefreshCount(); })},
        {"SpotlightRefreshCost", "SpotlightRefreshCost", as([](auto& a) { return a.SpotlightRefreshCost(); })},
        {"endOfSeasonData", "EndOfSeasonData", as([](auto& a) { return a.endOfSeasonData(); })},
    };
    // The at() call throws when the document has no such member, so a mistyped name in the table
    // fails the test and is not compared with a null.
    for (const Row& row : rows) EXPECT_EQ(row.read(account), doc.at(row.member)) << row.property;
    EXPECT_TRUE(account.HasUserRequestedDeletion());
    EXPECT_TRUE(account.HasUserRequestedData());
    // The outer record holds 1 under "GDPRejectedDate" and the user data holds 12 under
    // "GDPRRejectedDate", so this value shows which of the two the account reads.
    EXPECT_EQ(account.UserTrackingConsentRemovedDate(), 1);
    EXPECT_EQ(customers.CustomerDataHolder->Metadata.ServerTime, 1717243200000);
}

TEST_F(GVXAccountTest, TheRecordIsWrittenBackWithTheSameMembersInOrder) {
    const nlohmann::ordered_json record = fullCustomerRecord();
    customers.LoadCustomerRecord(json(record));
    // Must stay an ordered_json: stored as plain json, the keys would be sorted and the order
    // checks below would compare the wrong thing.
    const nlohmann::ordered_json written = Json::Write(*customers.CustomerDataHolder);
    EXPECT_EQ(memberNames(written), memberNames(record));
    EXPECT_EQ(memberNames(written["Userdata"]), memberNames(record["Userdata"]));
    EXPECT_EQ(memberNames(written["Metadata"]), memberNames(record["Metadata"]));
    const auto& profile = written["Userdata"]["UserManagerProfile"];
    // The profile in the record was itself made by Json::Write, so comparing with it would accept
    // whatever order the writer uses. The names are spelled out here to fix that order.
    EXPECT_EQ(memberNames(profile),
              (std::vector<std::string>{"RewardVideoFreePackDate", "ManagerUserName", "BaseManagerType", "ManagerXP",
                                        "ManagerPoints", "GoldTrophies", "HasAcceptedTargetedAds", "IsOver18",
                                        "DataPackHolder", "CustomerDeviceData"}));
    EXPECT_EQ(memberNames(profile["CustomerDeviceData"]),
              (std::vector<std::string>{"Email", "AdvertisingID", "CountryCode", "Language", "IsOver18"}));
    // Nothing of the loaded record is lost or changed on the way back.
    EXPECT_EQ(json(written), json(record));
}

TEST_F(GVXAccountTest, ReadingRulesOfTheDocument) {
    // Member names in another letter case fill the record; the reply's
    // "metaData" fills the customer metadata.
    customers.LoadCustomerRecord(
        json{{"userdata", {{"gvx_cash", 80}, {"extraslotpack", {{"PackID", 5}}}}}, {"metaData", {{"ServerTime", 42}}}});
    EXPECT_EQ(account.GVXCash(), 80);
    EXPECT_EQ(account.ExtraSlotPack().PackID, 5);
    EXPECT_EQ(customers.CustomerDataHolder->Metadata.ServerTime, 42);

    // Names the document does not use are ignored, among them the names the
    // backend's replies use for some of its members.
    customers.LoadCustomerRecord(json{{"Userdata",
                                       {{"ObjectivesDaily", {{{"ID", 1}}}},
                                        {"FullSlotPack", {{"PackID", 7}}},
                                        {"GVX_Clan", {{"CurrentClanEvent", {{"EventID", 3}}}}},
                                        {"FacilityLevel", 6},
                                        {"Spotlight", {{{"PlayerID", 40}}}},
                                        {"End_of_Season", {{"packAchieved", "x"}}}}}});
    EXPECT_TRUE(account.DailyObjectives().empty());
    EXPECT_EQ(account.ExtraSlotPack().PackID, 0);
    EXPECT_TRUE(account.UserClanData().CurrentClanEvent.is_null());
    // The level is stored as "GVX_Facility_Level". Sent under the property's own name, the 6 is
    // ignored and the default of 1 stays.
    EXPECT_EQ(account.FacilityLevel(), 1);
    EXPECT_TRUE(account.SpotlightPlayer().empty());
    EXPECT_EQ(Json::Write(account.endOfSeasonData()), Json::Write(EndOfSeasonData{}));

    // Nested records are filled in place: what the JSON leaves out keeps the
    // nested record's own value.
    customers.LoadCustomerRecord(json{
        {"Userdata", {{"GVX_Training", {{"TrainingSlots", json::array()}}}, {"UserManagerProfile", json::object()}}}});
    EXPECT_EQ(account.Training().Level, 1);
    const auto& profile = customers.CustomerDataHolder->Userdata.UserManagerProfile;
    // An empty object is enough to create the profile, and its nested data pack then keeps its own
    // default id of -1.
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->DataPackHolder.DataPackId, -1);
    EXPECT_EQ(account.TrainingCreditBoughtTimes(), 1);
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.GVX_Facility_Level, 1);
}

TEST_F(GVXAccountTest, SquadCapTable) {
    using S = GVXAccount::AccountPlayerCapState;
    struct Case {
        int players;
        S state;
        const char* key;
    };
    // Each state is tested at its first and last count, because the lower bound belongs to the
    // state: 299 cards are still Undercap and 300 are Under400. From 550 on the state is Full,
    // with 700 as a sample far above the bound.
    const Case cases[] = {
        {0, S::Undercap, "gvx-squad-undercap"},   {299, S::Undercap, "gvx-squad-undercap"},
        {300, S::Under400, "gvx-squad-under400"}, {399, S::Under400, "gvx-squad-under400"},
        {400, S::Under450, "gvx-squad-under450"}, {449, S::Under450, "gvx-squad-under450"},
        {450, S::Warning, "gvx-squad-warning"},   {499, S::Warning, "gvx-squad-warning"},
        {500, S::CapBuffer, "gvx-squad-capBuffer"}, {549, S::CapBuffer, "gvx-squad-capBuffer"},
        {550, S::Full, "gvx-squad-full"},         {700, S::Full, "gvx-squad-full"},
    };
    // The setter in the loop needs a current document; an empty record provides one.
    customers.LoadCustomerRecord(json::object());
    for (const Case& c : cases) {
        std::map<std::int32_t, Player> players;
        // Indexing creates the card under a new key, so the map holds exactly as many entries as
        // the row asks for, and none for 0.
        for (int i = 0; i < c.players; ++i) players[i].PlayerID = i;
        account.SetPlayers(players);
        const auto [key, state] = account.GetAccountPlayerCountState();
        EXPECT_EQ(state, c.state) << c.players;
        EXPECT_EQ(key, c.key) << c.players;
        EXPECT_EQ(GVXAccount::GetAccountWarningText(c.state), c.key);
    }
    // The value 9 is not among the states. The text lookup falls back to the undercap key for it
    // and does not throw.
    EXPECT_EQ(GVXAccount::GetAccountWarningText(static_cast<S>(9)), "gvx-squad-undercap");
}

TEST_F(GVXAccountTest, CopiesOfACardCountOnce) {
    customers.LoadCustomerRecord(json::object());
    std::map<std::int32_t, Player> players;
    int id = 0;
    for (int dataID : {7, 7, 7, 9}) {
        ++id;
        players[id].PlayerID = id;
        players[id].PlayerDataID = dataID;
    }
    account.SetPlayers(players);
    EXPECT_EQ(account.GetPlayerCountExcludingDuplicates(), 3);
}

TEST_F(GVXAccountTest, LineUpQueries) {
    customers.LoadCustomerRecord(squadRecord());
    auto ids = [](const std::vector<Player>& players) {
        std::vector<int> out;
        for (const Player& p : players) out.push_back(p.PlayerID);
        return out;
    };
    // Entry 12 (player 4) is on the bench.
    EXPECT_EQ(ids(account.GetTacticsPlayersOnPitch()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(account.GetTacticsLineup()), (std::vector<int>{1, 2, 3, 4}));
    // The bench counts as part of the line-up here, so with card 4 on it no owned card is left
    // over.
    EXPECT_TRUE(account.GetNoneLineupPlayers().empty());
    const auto onPitch = account.GetUserLineUpData();
    EXPECT_EQ(onPitch.size(), 3u);
    EXPECT_TRUE(onPitch.contains(3));
    EXPECT_FALSE(onPitch.contains(4));
    // Every entry must name an owned player.
    EXPECT_THROW(account.GetPlayerDataSortedFromLineup(), std::out_of_range);
    // The property hands out the document's own record.
    account.Tactics()->lineUp->assign({3, 1, 2});
    std::vector<int> sorted;
    for (const PlayerData& p : account.GetPlayerDataSortedFromLineup()) sorted.push_back(p.PlayerID);
    // Here the order is that of the line-up entries, unlike the lists by card id above.
    EXPECT_EQ(sorted, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ids(account.GetNoneLineupPlayers()), (std::vector<int>{4}));
}

TEST_F(GVXAccountTest, SortsFiltersAndCounts) {
    customers.LoadCustomerRecord(squadRecord());
    auto ids = [](const std::vector<Player>& players) {
        std::vector<int> out;
        for (const Player& p : players) out.push_back(p.PlayerID);
        return out;
    };
    EXPECT_EQ(ids(account.GetPlayersByRatingDescending()), (std::vector<int>{4, 2, 1, 3}));
    // The card passed in is left out and the rest are sorted by rising rating: 75, 85, 90 gives
    // cards 3, 2, 4.
    EXPECT_EQ(ids(account.GetPlayersByRatingEx(*account.GetPlayer(1))), (std::vector<int>{3, 2, 4}));
    // Stable: ties keep the map's order.
    EXPECT_EQ(ids(account.GetPlayersByNationality()), (std::vector<int>{1, 3, 2, 4}));
    // League 1 holds cards 1, 3 and 4 and league 2 holds card 2, so card 4 comes before card 2
    // although its id is higher.
    EXPECT_EQ(ids(account.GetPlayersByLeague()), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(ids(account.GetPlayersByClub()), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(ids(account.GetPlayersByPosition(256)), (std::vector<int>{2, 3}));
    // Cards are counted, not footballers: 2 and 4 show the same one and both count for country 65.
    EXPECT_EQ(account.NumPlayersFromCountry(65), 2);
    EXPECT_EQ(account.NumPlayersFromLeague(1), 3);
    EXPECT_EQ(account.GetPlayerData(2)->Rating, 85);
    EXPECT_EQ(account.GetPlayerData(42), std::nullopt);
    EXPECT_EQ(account.GetPlayerCountExcludingDuplicates(), 3);

    // The fixed seed makes the hundred draws repeatable, so the check that each of the four cards
    // turns up does not pass on one run and fail on another.
    Random::InitState(3);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(account.GetRandomPlayer().PlayerID);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));

    // An owned card without a static record fails the queries that read it.
    StaticData::PlayerDataDict.erase(3);
    EXPECT_THROW(account.GetPlayersByNationality(), std::out_of_range);
    EXPECT_THROW(account.NumPlayersFromLeague(1), std::out_of_range);
    // With no cards there is nothing to draw, and the random pick throws instead of returning a
    // default card.
    account.SetPlayers({});
    EXPECT_THROW(account.GetRandomPlayer(), std::out_of_range);
}

TEST_F(GVXAccountTest, TimersOnTheServerClock) {
    customers.LoadCustomerRecord(json::object());
    // Server time counts in ticks of 100 nanoseconds, 10000 to the millisecond, while the document
    // stores Unix milliseconds. The result here is 1717243200000.
    const std::int64_t nowMs = (customers.ServerTime.Ticks() - DateTime::UnixEpochTicks) / 10000;
    account.SetFreePackNextAvailable(nowMs);
    // A time equal to the server's counts as reached, so the pack can be opened at that very
    // millisecond.
    EXPECT_TRUE(account.CanOpenFreePack());
    EXPECT_EQ(account.GetFreePackTime(), TimeSpan());
    account.SetFreePackNextAvailable(nowMs + 60000);
    EXPECT_FALSE(account.CanOpenFreePack());
    // The result is the server time minus the stored time, so it is negative while the pack is
    // still waiting: 60000 ms ahead gives minus one minute.
    EXPECT_EQ(account.GetFreePackTime(), TimeSpan::FromMinutes(-1));
    // One millisecond on either side of the server time is enough to switch the answer.
    account.SetTrainingFacilityTimer(nowMs - 1);
    EXPECT_TRUE(account.CanRunTrainingFacilityUpgrade());
    account.SetTrainingFacilityTimer(nowMs + 1);
    EXPECT_FALSE(account.CanRunTrainingFacilityUpgrade());

    ClubStadium stadium;
    stadium.Level = 3;
    // The comma operator runs SetStadium first and then gives the result of the check. The extra
    // parentheses make the whole expression one macro argument.
    EXPECT_TRUE((account.SetStadium(stadium), account.CanUpgradeStand()));
    // The first piece with a running build decides.
    stadium.StadiumPieces = {StadiumPiece{0, 0, {}, 100}, StadiumPiece{1, nowMs + 5000, {}, 100},
                             StadiumPiece{2, nowMs - 5000, {}, 100}};
    account.SetStadium(stadium);
    EXPECT_FALSE(account.CanUpgradeStand());
    // A build that ends exactly at the server time counts as finished, so the upgrade is allowed
    // again.
    stadium.StadiumPieces[1].BuildTime = nowMs;
    account.SetStadium(stadium);
    EXPECT_TRUE(account.CanUpgradeStand());
    // The pieces are cleared so that no build can be the cause: level 8 alone refuses the upgrade.
    stadium.Level = 8;
    stadium.StadiumPieces.clear();
    account.SetStadium(stadium);
    EXPECT_FALSE(account.CanUpgradeStand());
}

}  // namespace
