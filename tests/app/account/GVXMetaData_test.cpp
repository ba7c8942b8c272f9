/*
 * Feeds hand-built JSON replies to GVXMetaData::UpdateMetaData and checks which static record each
 * section ends up in. The records outlive a test, so the fixture empties them before and after it
 * and gathers the error lines that Debug writes meanwhile. The tests send a reply with several
 * sections, then a later one with a single section, then a malformed one, and finally section
 * names that no record takes.
 */
#include "app/account/GVXMetaData.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GVX;
using nlohmann::json;

class GVXMetaDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        // The sink captures this fixture, so TearDown has to take it out again; a line logged
        // after that would otherwise write into a destroyed vector.
        Debug::SetSink([this](Debug::Level level, std::string_view line) {
            if (level == Debug::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Debug::SetSink({});
        clear();
    }
    // A record emptied by reset() reads as false, so a later ASSERT_TRUE on it proves that the
    // reply under test filled it.
    static void clear() {
        GVXMetaData::CosmeticData.reset();
        GVXMetaData::DivisionData = {};
        GVXMetaData::InGameItems.reset();
        GVXMetaData::PackData.reset();
        GVXMetaData::PlayerData = {};
        GVXMetaData::Sections.clear();
    }
    std::vector<std::string> errors;
};

TEST_F(GVXMetaDataTest, SectionsAreReadAsTheirRecordsAndReplacedOneByOne) {
    GVXMetaData::UpdateMetaData({{"GVXMetaData",
                                  {{"PackData", {{"PlayerPackIDs", {1, 2}}, {"RewardPackIDs", {9}}}},
                                   {"InGameItems",
                                    {{"PlayerPacks", {{"Gold", {{"Price", 5}}}}},
                                     {"NonIAPItems",
                                      {{"gvx_premium_Kit", {{"FreeCurrencyCost", 10}, {"PremiumCurrencyCost", 3}}},
                                       {"gvx_basic_StadiumSeats", {{"FreeCurrencyCost", 4}}},
                                       {"gvx_contract_Cards_2_x25", {{"ContractCardID", 2}, {"GVXCashPrice", 9000}}},
                                       {"gvx_matchready_Cards_x100", {{"MatchReadyCardAmount", 100}}},
                                       {"gvx_cash_bundle_6", {{"GVXCashAmount", 50000}, {"CreditPrice", 70}}}}}}},
                                   {"CosmeticData", {{"Cosmetics", {{"Kits", {{{"ID", 3}}}}}}}},
                                   {"ClubValueBaseRating", {{"0", 70}}}}}});
    ASSERT_TRUE(GVXMetaData::PackData);
    EXPECT_EQ(GVXMetaData::PackData->RewardPackIDs, std::vector<std::int32_t>{9});
    ASSERT_TRUE(GVXMetaData::InGameItems);
    // Reply keys and members are spelled differently: gvx_contract_Cards_2_x25 fills
    // GVX_ContractCard_2_x25, and gvx_premium_Kit fills gvx_premium_kit. Neither name can be
    // worked out from the other.
    const auto& prices = GVXMetaData::InGameItems->NonIapItems;
    EXPECT_EQ(prices.gvx_premium_kit.FreeCurrencyCost, 10);
    EXPECT_EQ(prices.gvx_premium_kit.PremiumCurrencyCost, 3);
    EXPECT_EQ(prices.gvx_basic_StadiumSeats.FreeCurrencyCost, 4);
    EXPECT_EQ(prices.GVX_ContractCard_2_x25.GVXCashPrice, 9000);
    EXPECT_EQ(prices.GVX_MatchReadyCard_x100.MatchReadyCardAmount, 100);
    EXPECT_EQ(prices.GVX_Cash_Bundle_6.GVXCashAmount, 50000);
    EXPECT_EQ(GVXMetaData::InGameItems->PlayerPacks.at("Gold").at("Price"), 5);
    ASSERT_TRUE(GVXMetaData::CosmeticData);
    EXPECT_EQ(GVXMetaData::CosmeticData->Cosmetics.Kits.size(), 1u);
    EXPECT_EQ(GVXMetaData::Sections.at("ClubValueBaseRating").at("0"), 70) << "kept for the club-value helpers";
    EXPECT_TRUE(errors.empty());

    // Only the divisions: the other sections stay as they were.
    GVXMetaData::UpdateMetaData(
        {{"GVXMetaData", {{"DivisionData", {{"DivisionData", {{{"DivisionID", 1}}, {{"DivisionID", 2}}}}}}}}});
    // The section and the array inside it share the name DivisionData, so the reply nests that key
    // twice before the two divisions.
    EXPECT_EQ(GVXMetaData::DivisionData.Divisions.size(), 2u);
    ASSERT_TRUE(GVXMetaData::PackData);
    EXPECT_EQ(GVXMetaData::PackData->PlayerPackIDs, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(GVXMetaData::InGameItems->NonIapItems.gvx_premium_kit.FreeCurrencyCost, 10);

    // A broken section reaches the caller and leaves its record.
    EXPECT_THROW(GVXMetaData::UpdateMetaData({{"GVXMetaData", {{"PackData", {{"PlayerPackIDs", "many"}}}}}}),
                 Json::FormatError);
    // The text "many" fails where a list of numbers is expected, and the list from the first reply
    // survives, so a section has to parse completely before it replaces its record.
    EXPECT_EQ(GVXMetaData::PackData->PlayerPackIDs, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(GVXMetaDataTest, UnknownSectionsAreLoggedAndDropped) {
    // The club-creation players too: no section of the reply fills them.
    GVXMetaData::UpdateMetaData({{"GVXMetaData",
                                  {{"Version", {{"IOS", {"1.0"}}}},
                                   {"Gadgets", json::array()},
                                   {"CreateClubPlayers", {{"CreateClubPlayersData", {43493, 36211}}}}}}});
    // nlohmann::json keeps object keys sorted, so the errors come out alphabetically: Version is
    // written first in the reply and logged last.
    EXPECT_EQ(errors, (std::vector<std::string>{"Missing data location from --> CreateClubPlayers",
                                                "Missing data location from --> Gadgets",
                                                "Missing data location from --> Version"}));
    EXPECT_FALSE(GVXMetaData::CreateClubPlayers);
    // Unlike ClubValueBaseRating in the test above, these sections are not kept as raw JSON
    // either.
    EXPECT_TRUE(GVXMetaData::Sections.empty());
    EXPECT_FALSE(GVXMetaData::PackData);
    EXPECT_FALSE(GVXMetaData::InGameItems);
}

}  // namespace
