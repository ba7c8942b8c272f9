/*
 * Covers finding a pack by its type and IDs, and the two summaries of its contents: card
 * percentages and pack content. The fixture fills a small table in which each type leads to a list
 * of packs, and the tests read it through static functions of StaticData. That table is shared, so
 * it is reset before and after each test.
 */
#include "app/data/StaticData.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using GVX::StaticData;
using nlohmann::json;

// The contents are a list of groups, and each group is a list of slots.
json pack(const char* sk, const char* type, json contents) {
    return {{"SK", sk}, {"Type", type}, {"MetaData", {{"contents", std::move(contents)}}}};
}

// Each table maps a card type to a probability, and its place in the list is the group it serves:
// group 1 takes the table at index 1.
json slot(json tables) { return {{"itemID", 1}, {"chance", 100}, {"packData", std::move(tables)}}; }

class PackLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        // Bronze holds the key "Pack#1#7" twice, once with contents and once without, so a test
        // can tell which one was found. Tutorial has the same key, so the type must choose the
        // list.
        StaticData::MetaDataPackData = json{
            {"Tutorial", {pack("Pack#1#7", "Tutorial", {{slot({{{"0", 1.0}}})}})}},
            {"Bronze",
             {pack("Pack#1#6", "Bronze", json::array()), pack("Pack#1#7", "Bronze", {{slot({{{"0", 0.5}}, {{"0", 0.5}}})}}),
              pack("Pack#1#7", "Bronze", json::array())}},
            {"Silver", {pack("Pack#2#1", "Silver", {{slot({{{"2", 0.125}, {"3", 0.375}, {"1", 1.0}, {"4", 0.0}}})}})}},
            {"Gold", {pack("Pack#3#1", "Gold", {{slot({{{"1", 0.5}}}), slot({{{"1", 0.25}}})},
                                               {slot({{{"2", 0.0}}, {{"2", 0.0}}})}})}},
            {"Diamond", json::array()},
            {"Seasonal", json::array()},
            {"Custom", json::array()}};
    }
    void TearDown() override { ResetStaticData(); }
};

TEST_F(PackLookupTest, FullPackIDsFindTheFirstPackOfTheirTypesList) {
    EXPECT_EQ(StaticData::ConvertPackIDToStringArray("Bronze#1#7"), (std::vector<std::string>{"Bronze", "1", "7"}));
    struct Case {
        const char* id;
        std::optional<std::string> type;  // of the pack found; none: not found
        bool firstOfTwo = false;
    };
    // The first part of the ID names the list and the other two complete the key: "Silver#2#1"
    // looks for "Pack#2#1" under Silver. An unknown type, an unknown key, a missing part or a type
    // in lower case finds nothing.
    const Case cases[] = {
        {"Bronze#1#7", "Bronze", true},
        {"Tutorial#1#7", "Tutorial"},  // the tutorial list is searched
        {"Silver#2#1", "Silver"},
        {"Platinum#1#7", std::nullopt},
        {"Bronze#1#9", std::nullopt},
        {"Bronze#1", std::nullopt},
        {"bronze#1#7", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = StaticData::GetPackDataFromFullPackID(c.id);
        // An ASSERT, so that found is not read below when a pack was expected and is absent.
        ASSERT_EQ(found.has_value(), c.type.has_value()) << c.id;
        if (!found) continue;
        EXPECT_EQ((*found)["Type"], *c.type) << c.id;
        if (c.firstOfTwo) {
            EXPECT_FALSE((*found)["MetaData"]["contents"].empty()) << "the first of two packs with that key";
        }
    }
    EXPECT_FALSE(StaticData::GetPackDataByTypeAndID(std::nullopt, "1", "7").has_value());
}

TEST_F(PackLookupTest, CardPercentages) {
    using Map = std::map<std::int32_t, float>;
    // Both tables give card 0 a probability of 0.5, and the chance of at least one is 1 - 0.5 *
    // 0.5 = 0.75.
    EXPECT_EQ(StaticData::GetCardPercentages("Bronze", "1", "7"), (Map{{0, 75.0f}}));
    // 12.5 and 37.5 round to the even number; a sure card shows 99; a card
    // type at probability 0 still shows.
    EXPECT_EQ(StaticData::GetCardPercentages("Silver", "2", "1"), (Map{{1, 99.0f}, {2, 12.0f}, {3, 38.0f}, {4, 0.0f}}));
    EXPECT_EQ(StaticData::GetCardPercentages("Tutorial", "1", "7"), (Map{{0, 99.0f}}));
    EXPECT_TRUE(StaticData::GetCardPercentages("Bronze", "1", "6").empty()) << "a pack without slots";
    EXPECT_TRUE(StaticData::GetCardPercentages("Gold", "9", "9").empty()) << "a missing pack";
    EXPECT_TRUE(StaticData::GetNonCardPackContent("Gold", "3", "1", 0).empty());
}

TEST_F(PackLookupTest, PackContentTakesEachSlotsTableOfItsGroup) {
    // Group 0: tables at index 0 ({1: 0.5}, {1: 0.25}): 1 - p truncates to 0.
    // Group 1: the slot's table at index 1 ({2: 0}): 1 - 0 is 1.
    EXPECT_EQ(StaticData::GetPackContent("Gold", "3", "1"), (std::map<std::int32_t, std::int32_t>{{1, 0}, {2, 1}}));
    // A slot without a table for its group counts nothing.
    EXPECT_EQ(StaticData::GetPackContent("Bronze", "1", "7"), (std::map<std::int32_t, std::int32_t>{{0, 0}}));
}

}  // namespace
