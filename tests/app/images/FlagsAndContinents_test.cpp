/*
 * Exercises three picture sources with small PNG files written into the fixture's data folder:
 * country flags found by code, continent pictures found by number, and the club badge that an
 * installed hook fills in. The flag and continent controllers are components on game objects, so
 * the tests run a frame where start-up or destruction has to take effect. The badge hook is static
 * and outlives a single test, so it is emptied on both sides of its use.
 */
#include "app/images/ClubBadgeUI.h"
#include "app/images/ContinentImageController.h"
#include "app/images/CountryFlagImageController.h"
#include "app/images/CustomLogoHelper.h"
#include "platform/DataFolderFixture.h"
#include "platform/scene/Handle.h"

#include "support/PngBytes.h"

#include <gtest/gtest.h>

namespace {

class FlagImagesTest : public DataFolderTest {};

TEST_F(FlagImagesTest, FlagsLoadOnceAndMissingOnesAreNotLookedForAgain) {
    Write("COUNTRYFLAGS/flagGB.png", PngBytes({1, 0, 0, 1}));
    auto* flags = GameObject::Create("Flags")->AddComponent<CountryFlagImageController>();
    auto gb = flags->GetFlagImage("GB");
    ASSERT_TRUE(gb);
    // With the file gone, the second request can only succeed from memory.
    std::filesystem::remove(folder / "COUNTRYFLAGS/flagGB.png");
    auto again = flags->GetFlagImage("GB");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture, gb->texture);  // one load

    EXPECT_FALSE(flags->GetFlagImage("FR"));
    Write("COUNTRYFLAGS/flagFR.png", PngBytes({0, 0, 1, 1}));
    EXPECT_FALSE(flags->GetFlagImage("FR"));  // remembered as having none
    EXPECT_FALSE(flags->GetFlagImage("../secret"));  // a key never leaves the flag folder

    // A second controller gives way to the first.
    Handle<GameObject> second(GameObject::Create("Flags2"));
    second->AddComponent<CountryFlagImageController>();
    EXPECT_EQ(CountryFlagImageController::GetInstance(), flags);
    // The duplicate's object is checked after a frame has run, by which time the handle tests
    // false.
    Frame();
    EXPECT_FALSE(second);
}

TEST_F(FlagImagesTest, ContinentsByTheirLeadingDigits) {
    // Both 01 files parse to continent 1 and the red one is kept, so three files give two entries.
    // Number 7 has no file and gets the white default.
    Write("Continents/01_europe.png", PngBytes({1, 0, 0, 1}));
    Write("Continents/01_zz.png", PngBytes({0, 1, 0, 1}));
    Write("Continents/02_asia.png", PngBytes({0, 0, 1, 1}));
    Write("defaultcountry.png", PngBytes({1, 1, 1, 1}));
    auto* continents = GameObject::Create("Continents")->AddComponent<ContinentImageController>();
    Frame();  // started
    ASSERT_EQ(continents->continents.size(), 2u);
    EXPECT_EQ(continents->GetContinentImage(1)->texture->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(continents->GetContinentImage(1)->texture->GetPixel(0, 0).g, 0.0f);
    EXPECT_EQ(continents->GetContinentImage(7)->texture->GetPixel(0, 0).g, 1.0f);  // the default flag
    continents->Clear();
    EXPECT_TRUE(continents->continents.empty());

    // No leading digits, so there is no number to file the picture under and loading throws.
    Write("Continents/x9.png", PngBytes({1, 1, 1, 1}));
    EXPECT_THROW(continents->LoadContinents(), std::invalid_argument);
}

TEST(CustomLogos, DataPackLeagueAndBadgeHook) {
    EXPECT_TRUE(CustomLogoHelper::IsUsingDefaultDataPack(11));
    EXPECT_FALSE(CustomLogoHelper::IsUsingDefaultDataPack(12));
    EXPECT_EQ(CustomLogoHelper::BundesligaClubs.size(), 36u);
    EXPECT_EQ(CustomLogoHelper::PremierLeagueID, 28);
}

class BadgeHookTest : public DataFolderTest {};

TEST_F(BadgeHookTest, SetBadgeCallsTheHookOnlyWhenSet) {
    auto* badge = GameObject::Create("Badge")->AddComponent<ClubBadgeUI>();
    ClubBadgeUI::SetBadgePopulate({});
    badge->SetBadge();  // nothing set: nothing happens
    ClubBadgeUI* filled = nullptr;
    ClubBadgeUI::SetBadgePopulate([&](ClubBadgeUI& b) { filled = &b; });
    badge->SetBadge();
    EXPECT_EQ(filled, badge);
    EXPECT_EQ(badge->badgeResolution, 128);
    // The installed lambda refers to a local variable, so it must not outlive this test.
    ClubBadgeUI::SetBadgePopulate({});
}

}  // namespace
