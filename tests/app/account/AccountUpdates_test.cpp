/*
 * Checks the account's single update operations: timed match packs, owned packs and cosmetics,
 * credits, players by ID, season-pass levels and the checks for sufficient funds. The fixture
 * loads a record with 500 cash and 100 credits, fixes the server clock, and redirects events,
 * toasts and analytics lines into vectors. Each test calls the account or the funds checker, then
 * compares the account's state with what those vectors collected. As these hooks are global and
 * point into the fixture, TearDown has to detach them.
 */
#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

class AccountUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        auto& customer = CustomerDataController::Instance();
        customer.LoadCustomerRecord({{"userdata", {{"GVX_Cash", 500}, {"Credits", 100}}}});
        // A fixed clock makes the pack opening times below count as past or future, whatever the
        // day the test runs.
        customer.ServerTime = DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
        customer.Events = &bus;
        bus.AddListener(this, &AccountUpdatesTest::onSlot);
        bus.AddListener(this, &AccountUpdatesTest::onFull);
        bus.AddListener(this, &AccountUpdatesTest::onShortfall);
        // The toast hook and the analytics sink capture this fixture, so both are replaced in
        // TearDown; otherwise a later call would write into a destroyed object.
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
    }
    void TearDown() override {
        auto& customer = CustomerDataController::Instance();
        customer.Events = nullptr;
        customer.CustomerDataHolder.reset();
        ServerCallServices::ShowToast = [](const std::string&) {};
        FirebaseEventLogger::SetSink({});
        ResetStaticData();
    }
    void onSlot(const PlayPackRecieved& e) { slots.push_back(e.packslotKey); }
    void onFull(const MatchPacksFullOpts& e) { full.push_back(e.packData.PackID); }
    void onShortfall(const InsufficentFundsModalOpts& e) { shortfalls.push_back(e.currency); }

    // Returns an optional because a slot in the map may exist and be empty; the result can be put
    // straight into the slot tables below.
    static std::optional<TimedPack> pack(const char* id, std::int64_t openTime = 0) {
        TimedPack p;
        p.PackID = id;
        p.PackOpenTime = openTime;
        return p;
    }

    EventManager bus;
    GVXAccount account;
    std::vector<std::int32_t> slots;
    std::vector<std::string> full;
    std::vector<InsufficentFundsModalOpts::Currency> shortfalls;
    std::vector<std::string> toasts;
    std::vector<std::string> analytics;
};

TEST_F(AccountUpdatesTest, MatchPacksFindTheirSlot) {
    using Slots = std::map<std::int32_t, std::optional<TimedPack>>;
    // Slots are keyed from 0, but the event announces them counted from 1, so a pack stored under
    // key 1 is announced as 2.
    struct Case {
        Slots before;
        std::int32_t filledKey;  // -1: nothing stored
        std::vector<std::int32_t> announced;
    };
    // In turn: an empty slot between two taken ones is filled first; with no empty one, the next
    // key is added; an empty map starts at key 0; and with four packs there is no room, so the
    // pack is reported as full instead of stored.
    const Case cases[] = {
        {{{0, pack("A")}, {1, std::nullopt}, {2, pack("B")}}, 1, {2}},
        {{{0, pack("A")}, {1, pack("B")}}, 2, {3}},
        {{}, 0, {1}},
        {{{0, pack("A")}, {1, pack("B")}, {2, pack("C")}, {3, pack("D")}}, -1, {}},
    };
    for (const Case& c : cases) {
        slots.clear();
        full.clear();
        // Replaces the slots of the previous case, so that each case starts from its own table.
        account.SetTimedPacks(c.before);
        account.AddMatchPack("Gold#Match#1", 77);
        EXPECT_EQ(slots, c.announced);
        const auto after = account.TimedPacks();
        if (c.filledKey < 0) {
            EXPECT_EQ(after.size(), 4u);
            EXPECT_EQ(full, std::vector<std::string>{"Gold#Match#1"});
        } else {
            ASSERT_TRUE(after.at(c.filledKey).has_value());
            EXPECT_EQ(after.at(c.filledKey)->PackID, "Gold#Match#1");
            EXPECT_EQ(after.at(c.filledKey)->PackOpenTime, 77);
            EXPECT_TRUE(full.empty());
        }
    }
    // Midnight of 2 June is twelve hours after the fixture's clock, given in milliseconds since
    // the Unix epoch as PackOpenTime expects.
    const std::int64_t later = (DateTime(2024, 6, 2).Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // An open time of 0 is a pack still locked, and 1 is a time long past; neither is a pack that
    // is opening now.
    account.SetTimedPacks({{0, pack("A", 0)}, {1, pack("B", 1)}});
    EXPECT_FALSE(account.IsPackOpening()) << "locked and opened slots";
    account.SetTimedPacks({{0, pack("A", later)}});
    EXPECT_TRUE(account.IsPackOpening());
}

TEST_F(AccountUpdatesTest, PacksCosmeticsAndCredits) {
    account.AddPack("Gold#Match#1");
    // The division reward lands in the same count as a pack added directly, giving 1 + 1 = 2.
    account.AddDivisionReward("Gold#Match#1");
    // A count of 0 is stored as an entry of its own, and the gold packs that the update does not
    // mention stay.
    account.UpdatePacks({{"Bronze#Match#2", 0}});
    EXPECT_EQ(account.Packs(), (std::map<std::string, std::int32_t>{{"Bronze#Match#2", 0}, {"Gold#Match#1", 2}}));
    account.AddBadges({4, 4, 5});
    // The 5 is already owned, so just the 6 is new: duplicates are dropped within one call and
    // across calls.
    account.AddBadges({5, 6});
    EXPECT_EQ(account.Cosmetics_Badges(), (std::vector<std::int32_t>{4, 5, 6}));
    account.AddKits({1});
    account.AddBanners({2, 2});
    EXPECT_EQ(account.Cosmetics_Kits(), std::vector<std::int32_t>{1});
    EXPECT_EQ(account.Cosmetics_Banners(), std::vector<std::int32_t>{2});
    // Adds to the balance, 100 + 25, where the rewards after a match replace it.
    account.AddPremiumCurrency(25);
    EXPECT_EQ(account.PremiumCurrency(), 125);
    ASSERT_FALSE(analytics.empty());
    EXPECT_NE(analytics.back().find("creditsIn"), std::string::npos);
}

TEST_F(AccountUpdatesTest, PlayersByID) {
    PlayerData record;
    record.PlayerID = 8;
    record.PlayerDataID = 508;
    record.CardType = 2;
    // AddPlayerByID builds the card from this table, so an ID must have a record here before it
    // can be added.
    StaticData::PlayerDataDict[8] = record;
    account.AddPlayerByID(8);
    ASSERT_TRUE(account.HasPlayer(8));
    EXPECT_EQ(account.GetPlayer(8)->PlayerDataID, 508);
    auto owned = account.GetPlayer(8);
    // The 9 games mark the owned card: if the second AddPlayerByID built it anew from the record,
    // the number would be lost.
    owned->GamesPlayed = 9;
    account.AddPlayers({*owned});
    account.AddPlayerByID(8);
    EXPECT_EQ(account.GetPlayer(8)->GamesPlayed, 9) << "an owned ID is left alone";
    // An ID without a record throws, and the check after it makes sure that no half-made player is
    // left behind.
    EXPECT_THROW(account.AddPlayerByID(9), std::out_of_range);
    EXPECT_FALSE(account.HasPlayer(9));
}

TEST_F(AccountUpdatesTest, SeasonPassLevels) {
    auto level = [](std::int32_t accumulated) {
        BattlePassLevel l;
        l.XPAccumlated = accumulated;
        return l;
    };
    struct Case {
        std::vector<std::int32_t> table;  // accumulated XP per level
        std::int32_t level, xp, added;
        bool levelup, premium;
        std::vector<std::int32_t> claimedBefore;
        std::int32_t levelAfter, xpAfter;
        std::vector<std::int32_t> claimedAfter;
    };
    // In the first row 120 + 200 = 320 passes 250, so level 2. In the third, 1120 is beyond the
    // last threshold of 450, so the level stops at the last index, 3; just the level reached is
    // claimed, and the skipped 2 is not.
    const Case cases[] = {
        {{0, 100, 250, 450}, 1, 120, 200, true, false, {}, 2, 320, {2}},
        {{0, 100, 250, 450}, 1, 120, 50, false, false, {}, 1, 170, {}},
        {{0, 100, 250, 450}, 1, 120, 1000, true, true, {1}, 3, 1120, {1, 3}},
        // A level already claimed is not claimed twice.
        {{0, 100, 250, 450}, 2, 260, 10, true, false, {2}, 2, 270, {2}},
        // Without a table the level stays where it is.
        {{}, 3, 0, 10, true, false, {}, 3, 10, {3}},
    };
    for (const Case& c : cases) {
        std::vector<BattlePassLevel> table;
        for (auto a : c.table) table.push_back(level(a));
        StaticData::BattlePassData = table;
        UsersBattlePass pass;
        pass.Level = c.level;
        pass.XP = c.xp;
        pass.IsPremium = c.premium;
        pass.ClaimedFree = c.claimedBefore;
        // Both tracks start out equal, so the last check can show that the premium list grows for
        // a premium pass and otherwise stays as it was.
        pass.ClaimedPrem = c.claimedBefore;
        account.SetbattlePassData(pass);
        account.UpdateLevel(c.added, c.levelup);
        const auto after = account.battlePassData();
        EXPECT_EQ(after.Level, c.levelAfter) << c.xp << "+" << c.added;
        EXPECT_EQ(after.XP, c.xpAfter);
        EXPECT_EQ(after.ClaimedFree, c.claimedAfter);
        EXPECT_EQ(after.ClaimedPrem, c.premium ? c.claimedAfter : c.claimedBefore);
    }
}

TEST_F(AccountUpdatesTest, FundsChecks) {
    // A price equal to the whole balance can be paid; the shortfall starts above it, at 501 cash
    // or at 100.5 credits.
    EXPECT_TRUE(PlayerFundsChecker::CheckCashValue(500));
    EXPECT_TRUE(PlayerFundsChecker::CheckCreditsValue(100));
    EXPECT_TRUE(shortfalls.empty());
    EXPECT_FALSE(PlayerFundsChecker::CheckCashValue(501));
    EXPECT_FALSE(PlayerFundsChecker::CheckCreditsValue(100.5));
    EXPECT_EQ(shortfalls, (std::vector{InsufficentFundsModalOpts::Currency::Cash, InsufficentFundsModalOpts::Currency::Coins}));
    // One toast for each failed check, none for the two that passed.
    EXPECT_EQ(toasts.size(), 2u);
}

}  // namespace
