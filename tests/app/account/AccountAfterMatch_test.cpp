/*
 * Checks how the account takes in what a finished match returns: season-pass progress, a division
 * reward, and the currencies, cosmetics, packs and players granted with it. The fixture loads a
 * small customer record and a season-pass table into shared state, and connects its own event bus
 * to the customer data controller. The tests then build rewards, mostly from JSON, apply them with
 * UpdateAccountAfterMatch and compare balances, lists, stored preferences and the events heard.
 * Two tests stop at the JSON reading itself.
 */
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"
#include "platform/Preferences.h"
#include "support/FreshPreferences.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

// Goes through the JSON reader instead of setting fields, so the tests also cover the key names
// and the handling of null parts.
ResultData resultOf(const json& j) {
    ResultData result;
    Json::Read(j, result);
    return result;
}

// The controller, the static data and the preferences outlive a test, so SetUp puts them into a
// known state each time: 500 cash, 100 credits, one gold pack, and level 1 with 120 XP.
class AccountAfterMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        ResetPreferencesAndLanguage();
        auto& customer = CustomerDataController::Instance();
        customer.LoadCustomerRecord({{"userdata",
                                      {{"GVX_Cash", 500},
                                       {"Credits", 100},
                                       {"GVX_Packs", {{"Gold#Match#1", 1}}},
                                       {"GVX_BattlePass", {{"Level", 1}, {"XP", 120}}}}}});
        // The controller now points at a member of this fixture, so TearDown must clear the
        // pointer before the bus is destroyed.
        customer.Events = &bus;
        bus.AddListener(this, &AccountAfterMatchTest::onPass);
        bus.AddListener(this, &AccountAfterMatchTest::onDivision);
        bus.AddListener(this, &AccountAfterMatchTest::onPacks);
        std::vector<BattlePassLevel> table(4);
        // The index is the level: 120 XP lies between 100 and 250, which is level 1, and level 2
        // begins at 250.
        const std::int32_t accumulated[] = {0, 100, 250, 450};
        for (std::size_t i = 0; i < table.size(); ++i) table[i].XPAccumlated = accumulated[i];
        StaticData::BattlePassData = table;
    }
    void TearDown() override {
        auto& customer = CustomerDataController::Instance();
        customer.Events = nullptr;
        customer.CustomerDataHolder.reset();
        ResetStaticData();
    }
    // The handlers log into one list, so a test can check the order of the events as well as their
    // number.
    void onPass(const UpdateSeasonPass&) { heard.push_back("pass"); }
    void onDivision(const UpdateDivisionInfo&) { heard.push_back("division"); }
    void onPacks(const UpdateMatchPacks&) { heard.push_back("packs"); }

    EventManager bus;
    GVXAccount account;
    std::vector<std::string> heard;
    const std::vector<std::string> allThree{"pass", "division", "packs"};
};

TEST_F(AccountAfterMatchTest, ResultAndRewardsAreApplied) {
    Player card;
    card.PlayerID = 31;
    card.PlayerDataID = 731;
    AfterMatchBattlePassData granted;
    granted.FreeCurrency = 900;
    granted.PremiumCurrency = 140;
    granted.Kits = {3};
    // The repeated 4 shows that a badge is owned once, however often it is granted.
    granted.Badges = {4, 4};
    granted.Banners = {5};
    granted.Packs = {{"Bronze#Match#2", 2}};
    granted.UpdatedOrNewPlayers = {{31, card}};
    PostMatchRewardsData rewards;
    rewards.ResultRewards = resultOf({{"battlePassData", {{"BPXPAdded", 200}, {"BPLevelUpAmt", 1}}},
                                      {"divisionUpdate", {{"reward", "Gold#Match#1"}, {"promoType", 2}}},
                                      {"cashAmount", 300}});
    rewards.BattlePassRewards = granted;

    account.UpdateAccountAfterMatch(rewards);

    const auto pass = account.battlePassData();
    // 120 held plus 200 added is 320, which is past 250 but short of 450, hence level 2, whose
    // free reward is then marked as claimed.
    EXPECT_EQ(pass.XP, 320);
    EXPECT_EQ(pass.Level, 2);
    EXPECT_EQ(pass.ClaimedFree, std::vector<std::int32_t>{2});
    // The gold pack comes from the division reward and joins the one already held, 1 + 1 = 2; the
    // bronze ones come from the granted packs.
    EXPECT_EQ(account.Packs(), (std::map<std::string, std::int32_t>{{"Bronze#Match#2", 2}, {"Gold#Match#1", 2}}));
    EXPECT_EQ(account.Cosmetics_Kits(), std::vector<std::int32_t>{3});
    EXPECT_EQ(account.Cosmetics_Badges(), std::vector<std::int32_t>{4});
    EXPECT_EQ(account.Cosmetics_Banners(), std::vector<std::int32_t>{5});
    // The 900 replaces the old 500, and the result's cashAmount of 300 is not added on top.
    EXPECT_EQ(account.GVXCash(), 900) << "the reply holds the new balance";
    EXPECT_EQ(account.PremiumCurrency(), 140);
    ASSERT_TRUE(account.HasPlayer(31));
    // The fallback of -1 can't be mistaken for a stored value, so a missing key fails the check.
    EXPECT_EQ(Preferences::GetInt("SEASON_PASS_REWARDS_WAITING", -1), 2);
    EXPECT_EQ(heard, allThree);
}

TEST_F(AccountAfterMatchTest, MissingPartsChangeNothingButTheEventsStillGo) {
    struct Case {
        const char* name;
        std::optional<json> result;
    };
    const Case cases[] = {
        {"nothing at all", std::nullopt},
        // A match that gave no season-pass progress, and one whose division
        // update names no pack.
        {"result without season-pass data", json{{"cashAmount", 300}, {"battlePassData", nullptr}}},
        {"division update without a reward", json{{"divisionUpdate", {{"reward", ""}}}}},
        {"division update with a null reward", json{{"divisionUpdate", {{"reward", nullptr}}}}},
    };
    // The account is not reset between the cases, so a change made by one would also show up in
    // those after it. Just the event log is cleared.
    for (const Case& c : cases) {
        heard.clear();
        PostMatchRewardsData rewards;
        if (c.result) rewards.ResultRewards = resultOf(*c.result);
        ASSERT_NO_THROW(account.UpdateAccountAfterMatch(rewards)) << c.name;
        const auto pass = account.battlePassData();
        EXPECT_EQ(pass.XP, 120) << c.name;
        EXPECT_EQ(pass.Level, 1) << c.name;
        EXPECT_EQ(account.Packs(), (std::map<std::string, std::int32_t>{{"Gold#Match#1", 1}})) << c.name;
        // Stays at 500 even for the case with a cashAmount of 300.
        EXPECT_EQ(account.GVXCash(), 500) << c.name;
        EXPECT_FALSE(Preferences::HasKey("SEASON_PASS_REWARDS_WAITING")) << c.name;
        EXPECT_EQ(heard, allThree) << c.name;
    }
}

TEST_F(AccountAfterMatchTest, SeasonPassXpWithoutALevelUpAndZeroBalancesLeftAlone) {
    PostMatchRewardsData rewards;
    rewards.ResultRewards = resultOf({{"battlePassData", {{"BPXPAdded", 50}, {"BPLevelUpAmt", 0}}}});
    rewards.BattlePassRewards = AfterMatchBattlePassData{};  // every part empty or 0
    account.UpdateAccountAfterMatch(rewards);
    // 120 + 50 = 170 stays below the 250 of level 2, so the XP grows while the level and the
    // claimed list do not change.
    EXPECT_EQ(account.battlePassData().XP, 170);
    EXPECT_EQ(account.battlePassData().Level, 1);
    EXPECT_TRUE(account.battlePassData().ClaimedFree.empty());
    EXPECT_EQ(account.GVXCash(), 500) << "a 0 in the rewards is no balance";
    EXPECT_EQ(account.PremiumCurrency(), 100);
    // The preference is written whenever there is season-pass data, even without a level-up.
    EXPECT_EQ(Preferences::GetInt("SEASON_PASS_REWARDS_WAITING", -1), 1);
}

TEST_F(AccountAfterMatchTest, ABrokenResultIsRefusedBeforeAnythingChanges) {
    PostMatchRewardsData rewards;
    const json sent{{"ResultRewards", {{"battlePassData", {{"BPXPAdded", "lots"}}}}},
                    {"BattlePassRewards", {{"GVX_Cash", 900}}}};
    // The text in place of a number already fails in the reader, so no rewards reach the account
    // and no event is sent.
    EXPECT_THROW(Json::Read(sent, rewards), Json::FormatError);
    EXPECT_EQ(account.battlePassData().XP, 120);
    EXPECT_EQ(account.GVXCash(), 500);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AccountAfterMatchTest, RewardsReadFromTheirDocumentKeys) {
    AfterMatchBattlePassData granted;
    // Credits of 0 and lists left out of the document both count as not granted, while a cash
    // value of 10 does count.
    Json::Read(json{{"GVX_Cash", 10}, {"Credits", 0}, {"Cosmetics_Banners", {7}}, {"GVX_Packs", {{"A#B#1", 1}}}},
               granted);
    EXPECT_TRUE(granted.HasFreeCurrency());
    EXPECT_FALSE(granted.HasPremiumCurrency());
    EXPECT_TRUE(granted.HasBanner());
    EXPECT_FALSE(granted.HasBadges());
    EXPECT_FALSE(granted.HasKits());
    EXPECT_TRUE(granted.HasPacks());
    EXPECT_FALSE(granted.HasNewOrUpdatedPlayers());
}

}  // namespace
