#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "platform/Random.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace GVX;
using nlohmann::json;

// A customer record as the backend sends it, with owned cards whose static
// records are in the store.
class GVXAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        customers.ServerTime = DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    }
    void TearDown() override { ResetStaticData(); }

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
        StaticData::PlayerDataDict[id] = p;
    }

    // Four cards: two of them of the same footballer.
    json squadRecord() {
        addRecord(1, 501, 80, 61, 1, 101, 1);
        addRecord(2, 502, 85, 65, 2, 201, 256);
        addRecord(3, 503, 75, 61, 1, 102, 256);
        addRecord(4, 502, 90, 65, 1, 201, 16384);
        json players = json::object();
        for (auto [id, dataID] : {std::pair{1, 501}, {2, 502}, {3, 503}, {4, 502}})
            players[std::to_string(id)] = card(id, dataID);
        return {{"userdata",
                 {{"GVX_Players", players},
                  {"GVX_Tactics", {{"lineUp", {3, 1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 4, -1, -1, -1, -1}}}},
                  {"GVX_Cash", 1200},
                  {"Credits", 5000000000LL},
                  {"FreePackNextAvailable", 0},
                  {"GVX_Packs", {{"Gold#SeasonPass#3", 2}}},
                  {"TimedPacks", {{"0", {{"PackID", "Bronze#Match#1"}, {"PackOpenTime", 0}}}, {"1", nullptr}}},
                  {"FullSlotPack", {{"PackID", 7}, {"ExpirationTime", 99}}},
                  {"GVX_Clan", {{"CurrentClanEvent", {{"EventID", 3}}}}},
                  {"Spotlight_RefreshCount", 2},
                  {"UserManagerProfile", {{"HasAcceptedTargetedAds", "True"}, {"IsOver18", "false"}}}}},
                {"AccountDeletionRequested", true},
                {"GDPRejectedDate", 17}};
    }

    CustomerDataController customers;
    GVXAccount account{customers};
};

TEST_F(GVXAccountTest, NothingIsReadBeforeACustomerRecordIsLoaded) {
    EXPECT_THROW(account.GVXCash(), std::logic_error);
    EXPECT_THROW(account.SetGVXCash(5), std::logic_error);
    EXPECT_THROW(account.GetNumberOfPlayersOnAccount(), std::logic_error);
}

TEST_F(GVXAccountTest, TypedReadsOfALoadedDocument) {
    customers.LoadCustomerRecord(squadRecord());
    EXPECT_EQ(account.GVXCash(), 1200);
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
    EXPECT_EQ(account.GetPlayer(2)->GamesPlayed, 3);
    EXPECT_EQ(account.GetPlayer(99), std::nullopt);
    EXPECT_TRUE(account.HasPlayer(4));
    EXPECT_EQ(account.Packs().at("Gold#SeasonPass#3"), 2);
    const auto timed = account.TimedPacks();
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_EQ(timed.at(0)->GetTimedPackState(customers.ServerTime), TimedPackState::Locked);
    EXPECT_FALSE(timed.at(1));
    EXPECT_EQ(account.ExtraSlotPack().ExpirationTime, 99);
    EXPECT_EQ(account.UserClanData().CurrentClanEvent["EventID"], 3);
    EXPECT_EQ(account.SpotlightRefreshCount(), 2);
    EXPECT_TRUE(account.HasUserRequestedDeletion());
    EXPECT_FALSE(account.HasUserRequestedData());
    EXPECT_EQ(account.UserTrackingConsentRemovedDate(), 17);
    // Members the record does not send keep the values of a new document.
    EXPECT_EQ(account.FacilityLevel(), 1);
    EXPECT_EQ(account.TrainingCreditBoughtTimes(), 1);
    EXPECT_EQ(account.Training().Level, 1);
    const auto& profile = customers.CustomerDataHolder->Userdata.UserManagerProfile;
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->HasAcceptedTargetedAds);
    EXPECT_FALSE(profile->IsOver18);
    EXPECT_EQ(profile->DataPackHolder.DataPackId, -1);
}

TEST_F(GVXAccountTest, WritesReplaceTheMemberOfTheCurrentDocument) {
    customers.LoadCustomerRecord(squadRecord());
    auto players = account.Players();
    players.erase(3);
    account.SetPlayers(players);
    account.SetGVXCash(7000000000LL);
    account.SetHasUserRequestedData(true);
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 3);
    EXPECT_FALSE(account.HasPlayer(3));
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.GVX_Cash, 7000000000LL);
    EXPECT_TRUE(customers.CustomerDataHolder->GDPRDataRequested);
    const json written = Json::Write(customers.CustomerDataHolder->Userdata);
    EXPECT_EQ(written["GVX_Cash"], 7000000000LL);
    EXPECT_FALSE(written["GVX_Players"].contains("3"));
    // The manager profile's flags are written as texts.
    EXPECT_EQ(written["UserManagerProfile"]["HasAcceptedTargetedAds"], "true");

    // A later document from the backend replaces everything again.
    customers.LoadCustomerRecord(squadRecord());
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
    EXPECT_EQ(account.GVXCash(), 1200);
}

TEST_F(GVXAccountTest, CreditsKeepAll64Bits) {
    // The credit balance used to be read and written as 32 bits.
    customers.LoadCustomerRecord(squadRecord());
    EXPECT_EQ(customers.CustomerDataHolder->Userdata.Credits, 5000000000LL);
    const json written = Json::Write(customers.CustomerDataHolder->Userdata);
    EXPECT_EQ(written["Credits"], 5000000000LL);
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
    broken["userdata"]["GVX_Players"]["2"]["GamesPlayed"] = "three";
    try {
        customers.LoadCustomerRecord(broken);
        FAIL();
    } catch (const Json::FormatError& e) {
        EXPECT_STREQ(e.what(), "Userdata.GVX_Players.2.GamesPlayed: expected a whole number, found a text");
    }
    EXPECT_EQ(account.GetNumberOfPlayersOnAccount(), 4);
}

TEST_F(GVXAccountTest, SquadCapTable) {
    using S = GVXAccount::AccountPlayerCapState;
    struct Case {
        int players;
        S state;
        const char* key;
    };
    const Case cases[] = {
        {0, S::Undercap, "gvx-squad-undercap"},   {299, S::Undercap, "gvx-squad-undercap"},
        {300, S::Under400, "gvx-squad-under400"}, {399, S::Under400, "gvx-squad-under400"},
        {400, S::Under450, "gvx-squad-under450"}, {449, S::Under450, "gvx-squad-under450"},
        {450, S::Warning, "gvx-squad-warning"},   {499, S::Warning, "gvx-squad-warning"},
        {500, S::CapBuffer, "gvx-squad-capBuffer"}, {549, S::CapBuffer, "gvx-squad-capBuffer"},
        {550, S::Full, "gvx-squad-full"},         {700, S::Full, "gvx-squad-full"},
    };
    customers.LoadCustomerRecord(json::object());
    for (const Case& c : cases) {
        std::map<std::int32_t, Player> players;
        for (int i = 0; i < c.players; ++i) players[i].PlayerID = i;
        account.SetPlayers(players);
        const auto [key, state] = account.GetAccountPlayerCountState();
        EXPECT_EQ(state, c.state) << c.players;
        EXPECT_EQ(key, c.key) << c.players;
        EXPECT_EQ(GVXAccount::GetAccountWarningText(c.state), c.key);
    }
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
    EXPECT_TRUE(account.GetNoneLineupPlayers().empty());
    const auto onPitch = account.GetUserLineUpData();
    EXPECT_EQ(onPitch.size(), 3u);
    EXPECT_TRUE(onPitch.contains(3));
    EXPECT_FALSE(onPitch.contains(4));
    // Every entry must name an owned player.
    EXPECT_THROW(account.GetPlayerDataSortedFromLineup(), std::out_of_range);
    json tactics = account.Tactics();
    tactics["lineUp"] = {3, 1, 2};
    account.SetTactics(tactics);
    std::vector<int> sorted;
    for (const PlayerData& p : account.GetPlayerDataSortedFromLineup()) sorted.push_back(p.PlayerID);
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
    EXPECT_EQ(ids(account.GetPlayersByRatingEx(*account.GetPlayer(1))), (std::vector<int>{3, 2, 4}));
    // Stable: ties keep the map's order.
    EXPECT_EQ(ids(account.GetPlayersByNationality()), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(ids(account.GetPlayersByLeague()), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(ids(account.GetPlayersByClub()), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(ids(account.GetPlayersByPosition(256)), (std::vector<int>{2, 3}));
    EXPECT_EQ(account.NumPlayersFromCountry(65), 2);
    EXPECT_EQ(account.NumPlayersFromLeague(1), 3);
    EXPECT_EQ(account.GetPlayerData(2)->Rating, 85);
    EXPECT_EQ(account.GetPlayerData(42), std::nullopt);
    EXPECT_EQ(account.GetPlayerCountExcludingDuplicates(), 3);

    Random::InitState(3);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(account.GetRandomPlayer().PlayerID);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));

    // An owned card without a static record fails the queries that read it.
    StaticData::PlayerDataDict.erase(3);
    EXPECT_THROW(account.GetPlayersByNationality(), std::out_of_range);
    EXPECT_THROW(account.NumPlayersFromLeague(1), std::out_of_range);
    EXPECT_THROW(account.DivisionNumberNormalised(), std::logic_error);
    account.SetPlayers({});
    EXPECT_THROW(account.GetRandomPlayer(), std::out_of_range);
}

TEST_F(GVXAccountTest, TimersOnTheServerClock) {
    customers.LoadCustomerRecord(json::object());
    const std::int64_t nowMs = (customers.ServerTime.Ticks() - DateTime::UnixEpochTicks) / 10000;
    account.SetFreePackNextAvailable(nowMs);
    EXPECT_TRUE(account.CanOpenFreePack());
    EXPECT_EQ(account.GetFreePackTime(), TimeSpan());
    account.SetFreePackNextAvailable(nowMs + 60000);
    EXPECT_FALSE(account.CanOpenFreePack());
    EXPECT_EQ(account.GetFreePackTime(), TimeSpan::FromMinutes(-1));
    account.SetTrainingFacilityTimer(nowMs - 1);
    EXPECT_TRUE(account.CanRunTrainingFacilityUpgrade());
    account.SetTrainingFacilityTimer(nowMs + 1);
    EXPECT_FALSE(account.CanRunTrainingFacilityUpgrade());

    ClubStadium stadium;
    stadium.Level = 3;
    EXPECT_TRUE((account.SetStadium(stadium), account.CanUpgradeStand()));
    // The first piece with a running build decides.
    stadium.StadiumPieces = {StadiumPiece{0, 0, {}, 100}, StadiumPiece{1, nowMs + 5000, {}, 100},
                             StadiumPiece{2, nowMs - 5000, {}, 100}};
    account.SetStadium(stadium);
    EXPECT_FALSE(account.CanUpgradeStand());
    stadium.StadiumPieces[1].BuildTime = nowMs;
    account.SetStadium(stadium);
    EXPECT_TRUE(account.CanUpgradeStand());
    stadium.Level = 8;
    stadium.StadiumPieces.clear();
    account.SetStadium(stadium);
    EXPECT_FALSE(account.CanUpgradeStand());
}

}  // namespace
