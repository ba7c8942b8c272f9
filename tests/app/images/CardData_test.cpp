/*
 * Checks how player cards get their pictures: the sheet address for a card type and size, the load
 * into an image, the shine material and the country flag. Each test writes its own small asset
 * catalogue and files into a data folder. Sprite loads go through an AddressablesController and
 * end in later frames, so tests start a load, run frames and then look at the image and the
 * callback's result. The catalogue, sprite textures, countries and shine material are static and
 * have to be cleared between tests.
 */
#include "app/assets/AddressablesController.h"
#include "app/assets/SpriteTextures.h"
#include "app/data/StaticData.h"
#include "app/images/CountryFlagImageController.h"
#include "app/records/CardData.h"
#include "platform/AssetCatalogue.h"
#include "platform/DataFolderFixture.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

#include "support/PngBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using Type = CardConstants::PlayerCardType;
using Size = CardConstants::CardSize;

// Provides a catalogue with one good card picture and one whose file is no picture, so both
// outcomes of a load can be tested.
class CardDataTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
        Write("addressables/catalogue.json", R"({"assets": [
            {"key": "LargePlayerCardSpriteSheet[cardtype2]", "file": "blue.png"},
            {"key": "smallTZLSpecialCards1[smallcardtype9]", "file": "broken.png"}
        ]})");
        Write("addressables/blue.png", PngBytes({0, 0, 1, 1}, 4));
        Write("addressables/broken.png", "not a picture");
        StaticData::Countries.clear();
    }
    void TearDown() override {
        // The countries are set by the flag test and are static, so they are emptied here for
        // later tests.
        StaticData::Countries.clear();
        DataFolderTest::TearDown();
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
    }
    // The image belongs to the new game object, so a test ends its life by destroying that object
    // and not by deleting the pointer.
    ui::Image* MakeImage(const std::string& name) { return GameObject::Create(name)->AddComponent<ui::Image>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(CardDataTest, LargeSizesUseTheLargeSheets) {
    for (Type t : {Type::Silver, Type::Gold, Type::EuropeanStars, Type::WorldCupKnockouts}) {
        EXPECT_EQ(CardData::GetPlayerCardEntryAddress(t, Size::LargeElite), CardData::GetPlayerCardEntryAddress(t, Size::Large));
        EXPECT_EQ(CardData::GetPlayerCardEntryAddress(t, Size::SmallTactics), CardData::GetPlayerCardEntryAddress(t, Size::Small));
        EXPECT_EQ(CardData::GetPlayerCardEntryAddress(t, Size::MatchTactics), CardData::GetPlayerCardEntryAddress(t, Size::Small));
    }
    // The address is only the start of a key. Adding the type's number and a bracket gives the
    // full one, such as "LargePlayerCardSpriteSheet[cardtype2]" for Blue.
    EXPECT_EQ(CardData::GetPlayerCardEntryAddress(Type::Blue, Size::Large), "LargePlayerCardSpriteSheet[cardtype");
    EXPECT_EQ(CardData::GetPlayerCardEntryAddress(Type::Blue, Size::Small), "SmallPlayerCardSpriteSheet[smallcardtype");
}

TEST_F(CardDataTest, BackgroundLoadsIntoTheImageOnlyWhenItLoaded) {
    auto* controller = GameObject::Create("Addressables")->AddComponent<AddressablesController>();
    ui::Image* card = MakeImage("Card");
    std::vector<bool> results;
    CardData::GetPlayerCardSprite(Type::Blue, Size::Large, card, [&](std::optional<render::Sprite> s) {
        results.push_back(s.has_value());
    });
    ui::Image* broken = MakeImage("Broken");
    // A marker value that shows whether the failed load touches the image.
    broken->sprite = "before";
    CardData::GetPlayerCardSprite(Type::EuropeanStars, Size::Small, broken, [&](std::optional<render::Sprite> s) {
        results.push_back(s.has_value());
    });
    Frames(5);
    // Both callbacks must have run, since a failed load reports too, with no sprite. The ASSERT
    // protects the indexing below.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0]);
    EXPECT_FALSE(results[1]);
    EXPECT_EQ(card->sprite, "LargePlayerCardSpriteSheet[cardtype2]");
    EXPECT_TRUE(SpriteTextures::Find(card->sprite));
    EXPECT_EQ(broken->sprite, "before") << "a failed load leaves the image alone";

    // The card gives its key back when it goes.
    EXPECT_EQ(controller->LoadedSpriteCount().at("LargePlayerCardSpriteSheet[cardtype2]"), 1);
    Object::Destroy(card->gameObject());
    Frames(2);
    // A released key may either be gone from the map or remain with a count of 0, and both are
    // accepted.
    auto it = controller->LoadedSpriteCount().find("LargePlayerCardSpriteSheet[cardtype2]");
    EXPECT_TRUE(it == controller->LoadedSpriteCount().end() || it->second == 0);

    // An image gone before the load ends is not touched; the sprite still arrives.
    ui::Image* gone = MakeImage("Gone");
    bool arrived = false;
    CardData::GetPlayerCardSprite(Type::Blue, Size::LargeElite, gone, [&](std::optional<render::Sprite> s) {
        arrived = s.has_value();
    });
    // Destroyed before a frame has run, while the load is still under way. The callback must still
    // get its sprite.
    Object::Destroy(gone->gameObject());
    Frames(5);
    EXPECT_TRUE(arrived);
}

TEST_F(CardDataTest, TheShineMaterialIsKeptOnceItReadsAsOne) {
    // The material is kept in a static member, so one loaded earlier would hide the missing file.
    CardData::ShineMaterial.reset();
    EXPECT_FALSE(CardData::GetCardMaterial());  // not installed
    // Three ways to fail: text that is not JSON, an object without a texture, and a colour that
    // cannot be read.
    for (const char* notAMaterial : {"not json", R"({"Colour": "FFFFFF"})", R"({"Texture": "shine", "Colour": "XYZ"})"}) {
        Write("CardShine.json", notAMaterial);
        // A failed read is not remembered. Each call tries the file again, which lets the valid
        // one below succeed.
        EXPECT_FALSE(CardData::GetCardMaterial()) << notAMaterial;
    }
    Write("CardShine.json", R"({"Texture": "CardShineStrip", "Colour": "FFFFFF80"})");
    const auto material = CardData::GetCardMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Texture, "CardShineStrip");
    Write("CardShine.json", R"({"Texture": "Other"})");
    EXPECT_EQ(CardData::GetCardMaterial()->Texture, "CardShineStrip");  // loaded once
    // Drops the kept material so that it does not reach other tests.
    CardData::ShineMaterial.reset();
}

TEST_F(CardDataTest, FlagOfTheCountryWithTheID) {
    // The file name is "flag" followed by the country's CountryID, here GB. The numeric ID 44 only
    // finds the country record.
    Write("COUNTRYFLAGS/flagGB.png", PngBytes({1, 0, 0, 1}));
    GameObject::Create("Flags")->AddComponent<CountryFlagImageController>();
    CountryData gb;
    gb.ID = 44;
    gb.CountryID = "GB";
    CountryData nowhere;
    nowhere.ID = 45;
    nowhere.CountryID = "XX";
    StaticData::Countries = {{44, gb}, {45, nowhere}};
    ui::Image* image = MakeImage("Flag");
    CardData::SetFlag(44, image);
    ASSERT_FALSE(image->sprite.empty());
    // Full red in the first pixel shows that the picture came from the file written above.
    EXPECT_EQ(SpriteTextures::Find(image->sprite)->texture->GetPixel(0, 0).r, 1.0f);
    const std::string shown = image->sprite;
    // In both cases without a flag, the image keeps the sprite it already shows.
    CardData::SetFlag(45, image);  // a country without a flag
    CardData::SetFlag(99, image);  // no such country
    EXPECT_EQ(image->sprite, shown);
}

}  // namespace
