/*
 * Drives AddressablesController against a small catalogue written into the fixture's data folder.
 * Sprites, kit textures and card templates are loaded through AssetCatalogue under a key, counted
 * for their users, and unloaded when the count returns to zero. Results arrive over frames, so a
 * test makes its requests, runs some frames and then compares counts, handles and catalogue state.
 * The catalogue and the texture store are static, which is why the fixture resets both around a
 * test.
 */
#include "app/assets/AddressablesController.h"
#include "app/assets/AddressablesSpriteLoader.h"
#include "app/assets/PlayerCardBase.h"
#include "app/assets/SpriteTextures.h"
#include "platform/AssetCatalogue.h"
#include "platform/DataFolderFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include "support/PngBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using T = AddressableDataLoader::AddressableSpriteType;
using Size = CardConstants::CardSize;

class AddressablesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
        // Some entries exist for particular failures or sharing: Broken names a file that is no
        // picture, and coins.png serves both the coin key and the gold card backing. Kit 9 is left
        // out on purpose for the missing-key test. The card keys name no file; their templates are
        // written below as the key plus .json.
        Write("addressables/catalogue.json", R"({"assets": [
            {"key": "KitSpriteSheet1[kit7]", "file": "kit7.png", "labels": ["Core"]},
            {"key": "KitSpriteSheet1[kit8]", "file": "kit8.png"},
            {"key": "CoinsSpriteSheet[Credit]", "file": "coins.png"},
            {"key": "BadgeSpriteSheetSmall1[badge3-small]", "file": "badge3.png"},
            {"key": "Broken", "file": "broken.png"},
            {"key": "LargePlayerCardSpriteSheet[cardtype4]", "file": "coins.png"},
            {"key": "ClubKitTextures_Stripes.png", "file": "stripes.png"},
            {"key": "LargePlayerCard"}, {"key": "LargeElitePlayerCard"},
            {"key": "SmallTacticsPlayerCard"}, {"key": "MatchTacticsPlayerCard"}
        ]})");
        Write("addressables/kit7.png", PngBytes({1, 0, 0, 1}, 4));
        Write("addressables/kit8.png", PngBytes({0, 1, 0, 1}, 4));
        Write("addressables/coins.png", PngBytes({1, 1, 0, 1}, 4));
        Write("addressables/badge3.png", PngBytes({0, 0, 1, 1}, 4));
        Write("addressables/broken.png", "not a picture");
        Write("addressables/stripes.png", PngBytes({1, 1, 1, 1}, 4));
        Write("addressables/LargePlayerCard.json",
              R"({"name": "Card", "components": [{"type": "PlayerCardBase", "cardSize": 0}],
                  "children": [{"name": "Button"}]})");
        Write("addressables/LargeElitePlayerCard.json",
              R"({"name": "Elite", "components": [{"type": "PlayerCardBase", "cardSize": 3}]})");
        Write("addressables/SmallTacticsPlayerCard.json", R"({"name": "Tactics", "components": [{"type": "TacticsPlayer"}]})");
        Write("addressables/MatchTacticsPlayerCard.json",
              R"({"name": "MatchTactics", "components": [{"type": "TacticsMatchPlayer"}]})");
        controller = GameObject::Create("Addressables")->AddComponent<AddressablesController>();
    }
    void TearDown() override {
        DataFolderTest::TearDown();
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
    }
    ui::Image* MakeImage(const std::string& name) { return GameObject::Create(name)->AddComponent<ui::Image>(); }
    // A key that was never counted reads as -99, so a check for 0 proves that the entry exists and
    // stays in the map after its last release.
    int Count(const std::string& key) {
        auto it = controller->LoadedSpriteCount().find(key);
        return it == controller->LoadedSpriteCount().end() ? -99 : it->second;
    }
    // Loads and destructions show their outcome after frames have run, so tests step two to four
    // frames before reading it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    AddressablesController* controller = nullptr;
    const std::string kit7 = "KitSpriteSheet1[kit7]";
    const std::string kit8 = "KitSpriteSheet1[kit8]";
};

TEST_F(AddressablesTest, OneLoadPerKeyCountedPerImageAndReleasedAtTheLastDestruction) {
    ui::Image* a = MakeImage("A");
    ui::Image* b = MakeImage("B");
    int finished = 0;
    controller->LoadAddressableByType(T::Kits, 7, a, [&] { ++finished; });
    controller->LoadAddressableByType(T::Kits, 7, b, [&] { ++finished; });
    // No frame has run between the two requests, so the second has to join the first one's load.
    // The catalogue holds one reference while the controller's own count goes to 2, one for each
    // image.
    EXPECT_EQ(AssetCatalogue::ReferenceCount(kit7), 1);  // one catalogue load
    Frames(3);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(a->sprite, kit7);
    EXPECT_EQ(b->sprite, kit7);
    ASSERT_TRUE(SpriteTextures::FindTexture(kit7));
    EXPECT_EQ(SpriteTextures::FindTexture(kit7)->GetPixel(1, 1).r, 1.0f);
    EXPECT_EQ(Count(kit7), 2);

    // A copy of a shown image holds no count of its own.
    Object::Destroy(Object::Instantiate(a->gameObject()));
    Frames(2);
    // Had the copy given back a count when destroyed, this would be 1, and destroying the first
    // image would unload the texture while the second still shows it.
    EXPECT_EQ(Count(kit7), 2);

    Object::Destroy(a->gameObject());
    Frames(2);
    EXPECT_EQ(Count(kit7), 1);
    EXPECT_TRUE(AssetCatalogue::IsLoaded(kit7));
    Object::Destroy(b->gameObject());
    Frames(2);
    EXPECT_EQ(Count(kit7), 0);
    // At zero the controller's handle, the catalogue's asset and the stored texture must all go;
    // one left behind would keep the picture in memory or leave a stale entry.
    EXPECT_FALSE(controller->HasSpriteHandle(kit7));
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kit7));
    EXPECT_FALSE(SpriteTextures::FindTexture(kit7));
    for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(AddressablesTest, MissingKeysAndFailedLoads) {
    // A number below 1 gives a key with no number.
    ui::Image* coins = MakeImage("Coins");
    controller->LoadAddressableByType(T::Coins, 0, coins);
    Frames(3);
    EXPECT_EQ(coins->sprite, "CoinsSpriteSheet[Credit]");

    ui::Image* missing = MakeImage("Missing");
    // Kit 9 lies inside the kit range, so a full key is built, and the failure comes from the
    // catalogue not listing it.
    controller->LoadAddressableByType(T::Kits, 9, missing);
    Frames(2);
    EXPECT_EQ(missing->sprite, "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Addressable Key Not Found: KitSpriteSheet1[kit9]");
    EXPECT_FALSE(controller->HasSpriteHandle("KitSpriteSheet1[kit9]"));

    int nothing = 0;
    for (int i = 0; i < 2; ++i) {
        // The callback runs on failure too, with an empty optional that adds 1 here. The second
        // pass succeeds in failing again just because the first dropped its handle; a handle left
        // over would keep the load from being tried again.
        controller->LoadSprite("Broken", [&](std::optional<render::Sprite> s) { nothing += !s; });
        Frames(2);
        EXPECT_FALSE(controller->HasSpriteHandle("Broken"));
        EXPECT_EQ(Count("Broken"), 0);
    }
    EXPECT_EQ(nothing, 2);  // tried again: two failures logged
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Failed to load addressable with key Broken"), 2);
    controller->ReleaseSprite("Broken");  // nothing held: ignored
    EXPECT_EQ(Count("Broken"), 0);
}

TEST_F(AddressablesTest, CardBackingsLoadUnderTheSpinner) {
    // Written before the request, because the spinner is placed under the image at once.
    Write("GameObjects/LoadSpin.json", R"({"name": "Spin"})");
    ui::Image* backing = MakeImage("Backing");
    bool finished = false;
    controller->LoadAddressableByType(T::LargePlayerCard, CardConstants::PlayerCardType::Gold, backing,
                                      [&] { finished = true; });
    // No frame has run yet: the image is made transparent straight away so that no empty backing
    // shows, and its alpha returns to 1 when the sprite arrives and the spinner goes.
    EXPECT_EQ(backing->color.a, 0.0f);
    EXPECT_EQ(backing->transform()->childCount(), 1);  // the spinner
    Frames(4);
    EXPECT_TRUE(finished);
    EXPECT_EQ(backing->sprite, "LargePlayerCardSpriteSheet[cardtype4]");
    EXPECT_EQ(backing->color.a, 1.0f);
    EXPECT_EQ(backing->transform()->childCount(), 0);
    EXPECT_EQ(Count("LargePlayerCardSpriteSheet[cardtype4]"), 1);
}

TEST_F(AddressablesTest, AReleaseDuringTheLoadWaitsForIt) {
    std::optional<render::Sprite> got;
    controller->LoadSprite(kit7, [&](std::optional<render::Sprite> s) { got = s; });
    // The release comes while the load is still running. The count stays at 1 until the load ends,
    // the callback still gets its sprite, and then the count drops to 0 and the asset is unloaded.
    controller->ReleaseSprite(kit7);
    EXPECT_EQ(Count(kit7), 1);
    Frames(2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->texture->width(), 4);
    EXPECT_EQ(Count(kit7), 0);
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kit7));
}

TEST_F(AddressablesTest, AReassignedLoaderGivesEachKeyBackOnce) {
    GameObject* go = GameObject::Create("Kit");
    // Activating the object is what starts the load, so it stays inactive until the image, the
    // loader and the sprite type are in place.
    go->SetActive(false);
    go->AddComponent<ui::Image>();
    auto* loader = go->AddComponent<AddressablesSpriteLoader>();
    loader->AssignSpriteTypeAndID(T::Kits, 7);
    go->SetActive(true);  // loads kit 7 on its own
    Frames(3);
    go->SetActive(false);
    loader->AssignSpriteTypeAndID(T::Kits, 8);
    go->SetActive(true);  // and kit 8
    Frames(3);
    go->SetActive(false);
    loader->AssignSpriteTypeAndID(T::Kits, 8);
    go->SetActive(true);  // and kit 8 again
    Frames(3);
    // Each activation adds a count for the key assigned at that moment, and nothing is given back
    // on reassignment: kit 7 keeps its 1 although kit 8 is now shown, and kit 8 has 2 from two
    // activations.
    EXPECT_EQ(Count(kit7), 1);
    EXPECT_EQ(Count(kit8), 2);
    // Three loads share one listener. With a listener for each load, destruction would run the
    // release several times and take counts that belong to other images.
    EXPECT_EQ(loader->Destroyed.listenerCount(), 1u);

    // Another image keeps kit 8 alive: the loader must give back only its own.
    ui::Image* other = MakeImage("Other");
    controller->LoadAddressableByType(T::Kits, 8, other);
    Frames(3);
    EXPECT_EQ(Count(kit8), 3);
    Object::Destroy(go);
    Frames(2);
    // Destruction gives back one count for kit 7 and two for kit 8, so kit 8 goes from 3 to 1, the
    // one held for the other image.
    EXPECT_EQ(Count(kit7), 0);
    EXPECT_EQ(Count(kit8), 1);
    EXPECT_TRUE(AssetCatalogue::IsLoaded(kit8));
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kit7));
}

TEST_F(AddressablesTest, CompressedBadgesStayAndKitTexturesHookOncePerCall) {
    ui::Image* badge = MakeImage("Badge");
    controller->LoadSpriteByIDAndType(GVXConstants::CosmeticType::Compressed_Badge, 3, badge);
    Frames(3);
    EXPECT_EQ(badge->sprite, "BadgeSpriteSheetSmall1[badge3-small]");
    // Without a loader component on the image, nothing reports its destruction, so the count below
    // stays at 1.
    EXPECT_FALSE(badge->gameObject()->GetComponent<AddressablesSpriteLoader>());
    Object::Destroy(badge->gameObject());
    Frames(2);
    EXPECT_EQ(Count("BadgeSpriteSheetSmall1[badge3-small]"), 1);  // never given back

    render::TexturePtr saved;
    controller->GetUsersSavedBadgeAsTexture(3, [&](render::TexturePtr t) { saved = t; });
    Frames(3);
    ASSERT_TRUE(saved);
    // The caller gets a 128 by 128 texture although the stored badge is 4 pixels wide, and the
    // blue centre pixel shows that the picture was scaled and not just placed in a corner.
    EXPECT_EQ(saved->width(), 128);
    EXPECT_EQ(saved->height(), 128);
    EXPECT_EQ(saved->GetPixel(64, 64).b, 1.0f);
    EXPECT_EQ(Count("BadgeSpriteSheetSmall1[badge3-small]"), 2);  // kept counted
    controller->GetUsersSavedBadgeAsTexture(98, [&](render::TexturePtr t) { saved = t; });
    // Checked without running a frame: the callback is called at once with null, which replaces
    // the texture saved above.
    EXPECT_FALSE(saved);  // outside every range

    ui::Image* seat = MakeImage("Seat");
    controller->LoadSpriteByIDAndType(GVXConstants::CosmeticType::Stadium_Seat, 1, seat);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unable to fetch cosmetic of type Stadium_Seat with id of 1");

    // A requested style is looked up in this static list, so it must be filled before
    // GetKitTexture is called; Plaid is absent and logs the error.
    AddressablesController::KitStyleNames = {"Stripes"};
    GameObject* model = GameObject::Create("Model");
    render::TexturePtr first, second;
    controller->GetKitTexture("Stripes", model->transform(), [&](render::TexturePtr t) { first = t; });
    controller->GetKitTexture("Stripes", model->transform(), [&](render::TexturePtr t) { second = t; });
    controller->GetKitTexture("Plaid", model->transform(), {});
    EXPECT_EQ(errors.back(), "Game does not contain requested kit style 'Plaid'..... Setting kit to default.....");
    Frames(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // Each call for the same model adds its own component and its own count, though both callbacks
    // receive the same texture. Destroying the model therefore gives back two counts, from 2 to 0.
    EXPECT_EQ(model->GetComponents<AddressableTextureOnLoad>().size(), 2u);
    // Counts are kept under the path with a slash, while the catalogue lists the same texture with
    // an underscore, so the two lookups need different spellings.
    EXPECT_EQ(controller->LoadedTextureCount().at("ClubKitTextures/Stripes.png"), 2);
    Object::Destroy(model);
    Frames(2);
    EXPECT_EQ(controller->LoadedTextureCount().at("ClubKitTextures/Stripes.png"), 0);
    EXPECT_FALSE(AssetCatalogue::IsLoaded("ClubKitTextures_Stripes.png"));
}

TEST_F(AddressablesTest, CardTemplatesLoadOncePerSizeAndCountTheirCards) {
    GameObject* container = GameObject::Create("Squad");
    std::vector<GameObject*> cards;
    int clicks = 0;
    for (int i = 0; i < 20; ++i) {
        Player p;
        p.PlayerID = 100 + i;
        // Each request asks for Size::Large; the card type alone moves a card to the elite
        // template, and the card is then counted under LargeElite.
        p.CardType = static_cast<CardConstants::PlayerCardType>(i % 7);  // Gold and above are elite
        controller->CreateUsersPlayerCard(p, Size::Large, container->transform(), i == 0 ? [&] { ++clicks; } : std::function<void()>{},
                                          [&](GameObject* c) { cards.push_back(c); });
    }
    // All twenty requests are made before a frame runs, yet each template is loaded once.
    EXPECT_EQ(AssetCatalogue::ReferenceCount("LargePlayerCard"), 1);
    EXPECT_EQ(AssetCatalogue::ReferenceCount("LargeElitePlayerCard"), 1);
    Frames(3);
    ASSERT_EQ(cards.size(), 20u);
    int elite = 0;
    for (GameObject* c : cards) elite += c->GetComponent<PlayerCardBase>()->cardSize == Size::LargeElite;
    // Two full rounds of seven give 6 elite cards, and the last six, types 0 to 5, add 2 more.
    // That makes 8, which is also 60 / 7 in whole numbers, and leaves 12 large cards.
    EXPECT_EQ(elite, 3 * 20 / 7);  // types 4, 5 and 6 of each seven
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Large), 20 - elite);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::LargeElite), elite);
    EXPECT_EQ(cards[0]->name, "Player100");
    EXPECT_EQ(cards[0]->GetComponent<PlayerCardBase>()->shownPlayerID, 100);
    Object::Destroy(Object::Instantiate(cards[0]));  // a copy is not counted
    Frames(2);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Large), 20 - elite);

    for (GameObject* c : cards) Object::Destroy(c);
    Frames(2);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Large), 0);
    // The count entry remains at 0 but the handle is gone, so the blank card requested further
    // down has to load the template anew.
    EXPECT_FALSE(controller->HasCardHandle(Size::Large));
    EXPECT_FALSE(AssetCatalogue::IsLoaded("LargePlayerCard"));

    // A release with nothing counted leaves the count at 0.
    controller->ReleaseCard(Size::Large);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Large), 0);
    GameObject* again = nullptr;
    controller->CreateBlankPlayerCard(Size::Large, CardConstants::PlayerCardType::Blue, container->transform(),
                                      [&](GameObject* c) { again = c; });
    Frames(3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "PlayerCard");
    EXPECT_EQ(again->GetComponent<PlayerCardBase>()->shownCardType, CardConstants::PlayerCardType::Blue);
    // Had the extra release taken the count to -1, this card would have brought it to 0 instead of
    // 1, and the template could be unloaded while in use.
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Large), 1);
}

TEST_F(AddressablesTest, TacticsCardsGiveBackTheirOwnSize) {
    GameObject* container = GameObject::Create("Pitch");
    // The made-up non-null pointer is never followed; it lets the check below tell a callback that
    // passed null from one that did not run.
    GameObject *small = nullptr, *match = nullptr, *wrong = reinterpret_cast<GameObject*>(1);
    controller->CreateTacticsCard(container->transform(), Size::SmallTactics, [&](GameObject* c) { small = c; });
    controller->CreateTacticsCard(container->transform(), Size::MatchTactics, [&](GameObject* c) { match = c; });
    controller->CreateTacticsCard(container->transform(), Size::Large, [&](GameObject* c) { wrong = c; });
    EXPECT_EQ(wrong, nullptr);
    EXPECT_EQ(errors.back(), "cardSize param is wrong 'Large'");
    Frames(3);
    ASSERT_TRUE(small && match);
    // The small card is handed over inactive and the match card active, so a caller has to
    // activate the small one before it can be seen.
    EXPECT_FALSE(small->activeSelf());
    EXPECT_TRUE(match->activeSelf());
    Object::Destroy(match);
    Frames(2);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::MatchTactics), 0);
    EXPECT_EQ(controller->LoadedCardCount().at(Size::SmallTactics), 1);

    // A template that cannot be loaded gives nothing, and the next request tries again.
    Write("addressables/SmallPlayerCard.json", "{ broken");
    Write("addressables/catalogue.json", R"({"assets": [{"key": "SmallPlayerCard"}]})");
    // Reset makes the catalogue read the file just written; otherwise the entries from SetUp would
    // stay in use and SmallPlayerCard would count as a missing key, not as a broken template.
    AssetCatalogue::Reset();
    GameObject* none = reinterpret_cast<GameObject*>(1);
    PlayerData data;
    controller->CreatePlayerCard(data, Size::Small, container->transform(), {}, [&](GameObject* c) { none = c; });
    Frames(3);
    EXPECT_EQ(none, nullptr);
    // Both the handle and the count must be clear after the failure: a handle left here would
    // block the next attempt, and a count left here would have no card to give it back.
    EXPECT_FALSE(controller->HasCardHandle(Size::Small));
    EXPECT_EQ(controller->LoadedCardCount().at(Size::Small), 0);
}

}  // namespace
