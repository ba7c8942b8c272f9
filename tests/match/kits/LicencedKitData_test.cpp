/*
 * Exercises the kit lookup by club and type, the hex colour parser, the material cache and the
 * outline styles of the licensed kits. Records come from the lookup or straight from a club's own
 * accessor and are compared by address, since the cache lists them as pointers. The material
 * loader and the list of loaded materials are static, shared by every test here. The material test
 * therefore unloads before it counts, and afterwards puts the default loader back and unloads
 * again.
 */
#include "match/kits/LicencedKitData.h"
#include "match/kits/LicencedKitDataColours.h"
#include "match/kits/LicencedLeagueKits.h"

#include <gtest/gtest.h>

namespace {

using Kind = LicencedKitData::KitType;

// Each licensed club has its home and away records and nothing else; any
// other club has none.
TEST(LicencedKitData, HomeAndAwayOfTheLicensedClubsOnly) {
    for (std::int16_t club : {BundesligaKits::ClubID, SerieAKits::ClubID, PremierLeagueKits::ClubID}) {
        SCOPED_TRACE(club);
        const LicencedKitData::KitData* home = LicencedKitData::GetLicencedKitForClub(club, Kind::HOME);
        const LicencedKitData::KitData* away = LicencedKitData::GetLicencedKitForClub(club, Kind::AWAY);
        ASSERT_TRUE(home && away);
        EXPECT_NE(home, away);
        EXPECT_NE(home->shirtPrimaryHex, away->shirtPrimaryHex);
        EXPECT_NE(home->kitMaterialName.find("_Home"), std::string::npos);
        // Searching backwards from position 0 can match only at index 0, so this is a prefix
        // check.
        EXPECT_EQ(home->kitMaterialName.rfind("KitTextures/", 0), 0u);
        for (Kind other : {Kind::THIRD, Kind::GOALKEEPER, Kind::GOALKEEPER_2})
            EXPECT_EQ(LicencedKitData::GetLicencedKitForClub(club, other), nullptr);
    }
    EXPECT_EQ(LicencedKitData::GetLicencedKitForClub(102, Kind::HOME), nullptr);
    EXPECT_EQ(LicencedKitData::GetLicencedKitForClub(-1, Kind::AWAY), nullptr);
    const LicencedKitData::KitData& stripes = SerieAKits::Home();
    EXPECT_EQ(stripes.shirtPattern, ME::MatchdayKitStyle::Stripes);
    EXPECT_EQ(stripes.shirtSecondaryColour, (Color{0, 0, 0, 1}));
    EXPECT_EQ(stripes.nameTextData, LicencedKitDataColours::whiteWithBlackOutline());
}

TEST(LicencedKitData, HexToColour) {
    EXPECT_EQ(LicencedKitData::HexToColour("FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(LicencedKitData::HexToColour("FF000080").a, 128 / 255.0f);
    // An alpha byte of 00 comes out opaque, not transparent, so a hex string cannot express a
    // fully clear colour.
    EXPECT_EQ(LicencedKitData::HexToColour("FF00000").a, 1.0f);
    // With only four digits blue is not zero: it comes out as 170 / 255, about 0.667.
    EXPECT_FLOAT_EQ(LicencedKitData::HexToColour("FF00").b, 170 / 255.0f);
    EXPECT_THROW(LicencedKitData::HexToColour("GG0000"), std::invalid_argument);
}

// The material loads once however often it is read and lists its record
// once; after the unload the list is empty and the next read loads again.
TEST(LicencedKitData, KitMaterialsLoadOnceAndUnload) {
    int loads = 0;
    // The lambda holds loads by reference, so it must be replaced before this test returns.
    LicencedKitData::SetMaterialLoader([&](const LicencedKitData::KitData& kit) {
        ++loads;
        auto m = std::make_shared<render::Material>("Kit");
        m->name = kit.kitMaterialName;
        return m;
    });
    // A material cached by an earlier test would be handed out without calling the loader, and the
    // count of 1 below would fail.
    LicencedKitData::UnloadAllKitMaterials();
    const LicencedKitData::KitData& kit = BundesligaKits::Away();
    const render::MaterialPtr first = kit.KitMaterial();
    EXPECT_EQ(kit.KitMaterial(), first);
    EXPECT_EQ(first->name, "KitTextures/Bundesliga/Waldberg/Waldberg_Away");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(kit.kitLoaded());
    EXPECT_EQ(LicencedKitData::loadedMaterials(), std::vector<const LicencedKitData::KitData*>{&kit});
    // Unloading a single record drops its material but keeps its list entry. The reload then
    // appends another, which takes the list from one entry to two; only the full unload empties
    // it.
    kit.UnloadKitMaterial();
    EXPECT_FALSE(kit.kitLoaded());
    EXPECT_EQ(LicencedKitData::loadedMaterials().size(), 1u);
    kit.KitMaterial();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(LicencedKitData::loadedMaterials().size(), 2u);
    LicencedKitData::UnloadAllKitMaterials();
    EXPECT_TRUE(LicencedKitData::loadedMaterials().empty());
    EXPECT_FALSE(kit.kitLoaded());
    LicencedKitData::SetMaterialLoader({});
    // The default loader: a kit material in the record's colours.
    const render::MaterialPtr plain = SerieAKits::Home().KitMaterial();
    EXPECT_EQ(plain->GetColor("_ShirtPrimary"), SerieAKits::Home().shirtPrimaryColour);
    LicencedKitData::UnloadAllKitMaterials();
}

TEST(LicencedKitDataColours, OutlineStylesAreDistinct) {
    const auto& whiteOnBlack = LicencedKitDataColours::whiteWithBlackOutline();
    const auto& blackOnWhite = LicencedKitDataColours::blackWithWhiteOutline();
    EXPECT_NE(whiteOnBlack, blackOnWhite);
    EXPECT_EQ(whiteOnBlack.primary, (Color{1, 1, 1, 1}));
    EXPECT_EQ(whiteOnBlack.secondary, (Color{0, 0, 0, 1}));
    EXPECT_EQ(blackOnWhite.primary, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(blackOnWhite.useOutline);
    EXPECT_FLOAT_EQ(blackOnWhite.outlineThickness, 1.0f);
    EXPECT_FALSE(LicencedKitDataColours::whiteNoOutline().useOutline);
}

}  // namespace
