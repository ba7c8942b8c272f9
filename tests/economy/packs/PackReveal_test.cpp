// What the pack opening shows of a pack: its players in reveal order, the
// featured player, the best card type and the pack's and flames' looks.
#include "economy/packs/PackReveal.h"

#include "app/data/StaticData.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

using GVX::PackReveal;
using nlohmann::json;

namespace {

// The defaults give card type 0 and the surname "Player", so a test spells out only the values it
// checks. Position and country are the same for each record.
json record(std::int32_t id, std::int32_t rating, std::int32_t cardType = 0, const char* surname = "Player") {
    return {{"PlayerID", id}, {"Forename", "Sam"}, {"Surname", surname}, {"Rating", rating},
            {"Position", 128}, {"CardType", cardType}, {"CountryDataID", 7}};
}

// Reduces the reveal to its IDs, so that a whole order can be compared in one expectation.
std::vector<std::int32_t> order(const PackReveal& r) {
    std::vector<std::int32_t> ids;
    for (const auto& c : r.cards) ids.push_back(c.playerId);
    return ids;
}

}  // namespace

TEST(PackReveal, PlayersAreRevealedLowestFirstEqualRatingsInThePacksOrder) {
    // The static data is global, and records left by an earlier test could otherwise stand in for
    // ones this pack is meant to supply.
    ResetStaticData();
    // The backend's pack result: the cards under "updatedData", their records
    // under "newPlayerData"; 12 and 30 rate alike and keep the pack's order.
    const json pack = {{"updatedData", {{"GVX_Players", {{"12", {{"PlayerID", 12}, {"CardType", 2}}},
                                                         {"30", {{"PlayerID", 30}, {"CardType", 1}}},
                                                         {"7", {{"PlayerID", 7}, {"CardType", 4}}},
                                                         {"9", {{"PlayerID", 9}, {"CardType", 0}}}}}}},
                       {"newPlayerData", {{"12", record(12, 70)}, {"30", record(30, 70)}, {"7", record(7, 88, 0, "Star")},
                                          {"9", record(9, 61)}}}};
    // A json object keeps its keys sorted as text, so the pack's order is "12", "30", "7", "9",
    // however the literal is written.
    const PackReveal r = PackReveal::Of(pack, "Gold#2#Shop");
    // By rating this is 61, 70, 70, 88. The sort must keep equal ratings in place, or 30 could
    // come before 12.
    EXPECT_EQ(order(r), (std::vector<std::int32_t>{9, 12, 30, 7}));
    // ASSERT, since Featured() returns a null pointer when there are no players and the next lines
    // read through it.
    ASSERT_NE(r.Featured(), nullptr);
    EXPECT_EQ(r.Featured()->playerId, 7);
    EXPECT_EQ(r.Featured()->name, "Sam Star");
    EXPECT_EQ(r.Featured()->rating, 88);
    // The owned card's type counts over the record's.
    EXPECT_EQ(r.Featured()->cardType, 4);
    // The highest of the owned types 2, 1, 4 and 0. The records all say 0, so reading them would
    // give 0.
    EXPECT_EQ(r.bestCardType, 4);
    EXPECT_EQ(r.cards[1].cardType, 2);
}

TEST(PackReveal, RecordsComeFromThePackOrTheStaticDataOrTheGivenPlayers) {
    ResetStaticData();
    // Indexing creates the entry for 40, and the reference then fills it in place.
    GVX::PlayerData& known = GVX::StaticData::PlayerDataDict[40];
    known.PlayerID = 40;
    known.Rating = 77;
    known.Surname = "Known";
    known.CardType = 3;
    // A card with no record in the pack is read from the static data.
    const PackReveal fromStatic = PackReveal::Of({{"updatedData", {{"GVX_Players", {{"40", {{"PlayerID", 40}}}}}}}}, "Bronze#1#1");
    ASSERT_EQ(fromStatic.cards.size(), 1u);
    // No forename was set, so the name is the surname alone, without a leading space.
    EXPECT_EQ(fromStatic.cards[0].name, "Known");
    EXPECT_EQ(fromStatic.cards[0].rating, 77);
    // The card itself names no type, so the record's 3 is used.
    EXPECT_EQ(fromStatic.bestCardType, 3);
    // A result holding only a list of records.
    const PackReveal fromList = PackReveal::Of({{"newPlayerData", json::array({record(5, 80), record(6, 60)})}}, "Initial");
    EXPECT_EQ(order(fromList), (std::vector<std::int32_t>{6, 5}));
    // The new season's players, handed over by ID.
    const PackReveal given = PackReveal::Of(json::object(), "Initial", {{40, json::object()}, {41, record(41, 90, 1)}});
    // Card 40 comes first whether its rating is read from the static data (77) or not, as 41 has
    // 90.
    EXPECT_EQ(order(given), (std::vector<std::int32_t>{40, 41}));
    // The static record of 40 has type 3, so a best type of 1 shows that the empty record handed
    // over for 40 is not topped up with the static type.
    EXPECT_EQ(given.bestCardType, 1);
    // Nothing at all: no players, no best card type.
    const PackReveal empty = PackReveal::Of({{"updatedData", {{"GVX_Cash", 50}}}}, "Free");
    EXPECT_FALSE(empty.HasPlayers());
    EXPECT_EQ(empty.Featured(), nullptr);
    EXPECT_EQ(empty.bestCardType, -1);
}

TEST(PackReveal, TheTriggerOfEachPackType) {
    const std::pair<const char*, const char*> cases[] = {
        {"Free", "free"},        {"Initial", "diamond"}, {"Gold#3#Shop", "gold"}, {"Bronze#1#1", "bronze"},
        {"Silver#2#4", "silver"}, {"Diamond#1#Shop", "diamond"}, {"Clan#5#2", "clan"}, {"", ""},
    };
    // The trigger is the part before the first "#" in lower case, as in "Gold#3#Shop" to "gold".
    // "Initial" is the exception and maps to "diamond", and an empty type gives an empty trigger.
    for (const auto& [type, trigger] : cases) EXPECT_EQ(PackReveal::PackTrigger(type), trigger) << type;
}

TEST(PackReveal, TheFlamesTakeTheBestCardTypesColour) {
    struct Case {
        std::int32_t cardType;
        std::optional<std::array<int, 3>> rgb;
    };
    // The -1 is the best card type of a pack without players, and it gives white. Types 5 and 12
    // have no colour, which is a different result from white.
    const Case cases[] = {{-1, std::array{255, 255, 255}}, {0, std::array{164, 164, 164}}, {1, std::array{107, 226, 44}},
                          {2, std::array{59, 183, 241}},   {3, std::array{164, 74, 214}},  {4, std::array{241, 216, 51}},
                          {5, std::nullopt},               {12, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardType);
        const auto colour = PackReveal::FlamesColour(c.cardType);
        ASSERT_EQ(colour.has_value(), c.rgb.has_value());
        // Past the ASSERT both sides agree, so this one check guards the dereference of colour and
        // of c.rgb alike.
        if (!colour) continue;
        // The table holds 0 to 255 and the result 0 to 1, so 107 becomes about 0.4196. The
        // tolerance is far below one step of 1/255, about 0.0039, so a channel off by one still
        // fails.
        EXPECT_NEAR(colour->r, (*c.rgb)[0] / 255.0f, 1e-4);
        EXPECT_NEAR(colour->g, (*c.rgb)[1] / 255.0f, 1e-4);
        EXPECT_NEAR(colour->b, (*c.rgb)[2] / 255.0f, 1e-4);
    }
}

TEST(PackReveal, TheCurrenciesAddedCashFirstAndNoneForAFirstTimeOpening) {
    const json pack = {{"addedItems", {{"PremiumCurrency", 30}, {"FreeCurrency", 200}}}};
    const PackReveal bought = PackReveal::Of(pack, "Gold#2#Shop");
    // Stops the test here if an entry is missing, before the indexing below could run past the
    // end.
    ASSERT_EQ(bought.currencies.size(), 2u);
    EXPECT_TRUE(bought.currencies[0].cash);
    EXPECT_EQ(bought.currencies[0].amount, 200);
    EXPECT_FALSE(bought.currencies[1].cash);
    EXPECT_EQ(bought.currencies[1].amount, 30);
    // The same pack with the same amounts shows nothing: the pack type alone decides it.
    EXPECT_TRUE(PackReveal::Of(pack, "Initial").currencies.empty());
    // An amount of zero makes no entry, so the list is empty rather than showing a 0.
    EXPECT_TRUE(PackReveal::Of({{"addedItems", {{"FreeCurrency", 0}}}}, "Free").currencies.empty());
}
