/*
 * Checks what a new club writes, how a kit copies colours from the static cosmetic list, and how
 * badge layers are judged. The kit test fills StaticData, which outlives a test, and resets it on
 * both sides; the other tests work on local objects alone.
 */
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "app/records/ClubRecords.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

TEST(ClubRecords, ANewClubAndItsKit) {
    const json written = Json::Write(Club());
    EXPECT_EQ(written["Nationality"], "ENG");
    EXPECT_EQ(written["PrimaryColour"], "FF0000");
    EXPECT_EQ(written["SecondaryColour"], "FFFFFF");
    for (const char* id : {"BadgeID", "BannerID", "SeatsCosmeticID", "CornerFlagCosmeticID", "PitchCosmeticID",
                           "PitchLinesCosmeticID", "NetCosmeticID", "FireWorksCosmeticIDs"})
        EXPECT_EQ(written[id], 1) << id;
    EXPECT_EQ(written["Kit"]["HomeKitStyle"], "Block");

    // The name is this club's own, not the account's.
    Club mine("Harbour Town", "SCO", 2, "00FF00", "000000"), theirs("Rovers", "ENG", 0, "0000FF", "FFFFFF");
    EXPECT_EQ(mine.GetName(), "Harbour Town");
    EXPECT_EQ(theirs.GetName(true), "Rovers");
    // The match count is the sum of the three totals, 3 + 2 + 1 = 6.
    theirs.TotalWins = 3, theirs.TotalDraws = 2, theirs.TotalLosses = 1;
    EXPECT_EQ(theirs.GetNumberOfMatchesPlayed(), 6);
}

TEST(ClubRecords, AKitTakesTheCosmeticKitsColours) {
    ResetStaticData();
    auto cosmetic = [](std::int32_t id, const char* shirt, std::optional<std::string> stripe, const char* socks) {
        CosmeticKitData kit;
        kit.ImageReference = id;
        kit.MetaData.style = "Hoops";
        kit.MetaData.shirtColour = shirt;
        kit.MetaData.stripeColour = std::move(stripe);
        kit.MetaData.socksColour = socks;
        return kit;
    };
    // UpdateKit finds its entry here by ImageReference, so the list has to be filled before the
    // first call.
    StaticData::MetaDataCosmeticKitData = {cosmetic(7, "111111", "222222", "333333"),
                                           cosmetic(8, "444444", std::string(), "555555")};
    Kit first, second;
    first.UpdateKit(7);
    EXPECT_EQ(first.HomeID, 7);
    EXPECT_EQ(first.HomePrimaryColour, "111111");
    EXPECT_EQ(first.HomeSecondaryColour, "222222");
    EXPECT_EQ(first.HomeTertiaryColour, "333333");
    EXPECT_EQ(first.HomeKitStyle, "Hoops");
    EXPECT_EQ(second.HomeID, 1) << "only the kit it is called on changes";
    second.UpdateKit(8);
    EXPECT_EQ(second.HomeSecondaryColour, "555555") << "no stripe: the socks colour";
    EXPECT_EQ(second.HomeTertiaryColour, "555555");
    // Comparing the written JSON of a copy covers each field the kit writes, so a partial update
    // for an unknown ID would show.
    const Kit before = first;
    first.UpdateKit(99);
    EXPECT_EQ(Json::Write(first), Json::Write(before)) << "an unknown kit changes nothing";
    ResetStaticData();
}

TEST(ClubRecords, BadgeLayers) {
    ClubBadge badge;
    badge.Layers = {"None", "shield", "None", "star"};
    EXPECT_TRUE(badge.HasTwoLayers());
    // Only index 2 differs from the badge above, so that slot alone turns the answer.
    badge.Layers = {"None", "shield", "", "star"};
    EXPECT_FALSE(badge.HasTwoLayers()) << "a slot never filled is not None";

    ClubCreationJSONObject item;
    item.Layers = {"shield", "goldrim", "None", "star"};
    EXPECT_TRUE(item.HasTwoLayers());
    EXPECT_TRUE(item.NoStripeLayer());
    // One entry leaves no stripe slot to read. The getter still returns instead of throwing, and
    // NoStripeLayer stays false because it wants an explicit None.
    item.Layers = {"shield"};
    EXPECT_EQ(item.GetStripeLayer(), "");
    EXPECT_FALSE(item.NoStripeLayer());
}

}  // namespace
