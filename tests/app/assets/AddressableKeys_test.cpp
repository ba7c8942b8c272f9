/*
 * Checks how a sprite number becomes an addressable key, once through the static lookup by sprite
 * type and once through the loader's table by cosmetic type, and then the order in which
 * GameObjectPool hands out its copies. The static lookup returns the front of a key, up to the
 * name after the bracket, and AddressableAppendKey supplies the number and the closing bracket.
 */
#include "app/assets/AddressableDataLoader.h"
#include "app/assets/GameObjectPool.h"
#include "platform/RuntimeFixture.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using GVX::AddressableDataLoader;
using T = AddressableDataLoader::AddressableSpriteType;
using C = GVX::GVXConstants::CosmeticType;

TEST(AddressableKeys, SheetKeysByTypeAndNumber) {
    // The rows sit around range ends: kit 60 still has a sheet and kit 61 has none. The cast 99
    // matches no listed type and has to give an empty text just as None does.
    struct Case {
        T type;
        int id;
        std::string sheet;
    } cases[] = {
        {T::Kits, 1, "KitSpriteSheet1[kit"},      {T::Kits, 60, "KitSpriteSheet3[kit"},
        {T::Kits, 61, ""},                        {T::Badges, 100, "BadgeSpriteSheet3[badge"},
        {T::Badges, 128, ""},                     {T::DiamondPack, 3, "CardPackSpriteSheet[Card_Pack_Blue"},
        {T::Coins, 0, "CoinsSpriteSheet[Credit"}, {T::LargePlayerCard, 2, ""},
        {T::None, 5, ""},                         {static_cast<T>(99), 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressableDataLoader::GetKeyByType(c.type, c.id), c.sheet) << static_cast<int>(c.type) << " " << c.id;
    // For card backings the card type picks the sheet, not the number: number 2 without a type
    // gave an empty text above.
    EXPECT_EQ(AddressableDataLoader::GetKeyByType(T::LargePlayerCard, 0, GVX::CardConstants::PlayerCardType::RockSolid),
              "TZLSpecialCards3[cardtype");
    EXPECT_EQ(AddressableDataLoader::GetCorrectLargeCardSpiteSheet(999), "TZLSpecialCards4[cardtype");
    EXPECT_EQ(AddressableDataLoader::GetCorrectSmallCardSpiteSheet(999), "SmallSpecialPlayerCardSpriteSheet[smallcardtype");
    EXPECT_EQ(AddressableDataLoader::GetCorrectLargeCardSpiteSheet(30), "");
    EXPECT_EQ(AddressableDataLoader::GetCorrectSmallCardSpiteSheet(30), "");
    // Zero adds no number, so "CoinsSpriteSheet[Credit" becomes "CoinsSpriteSheet[Credit]".
    EXPECT_EQ(AddressableDataLoader::AddressableAppendKey(0), "]");
    EXPECT_EQ(AddressableDataLoader::AddressableAppendKey(12), "12]");
    EXPECT_EQ(AddressableDataLoader::AddressbaleLabelKeys, (std::vector<std::string>{"Core", "Match"}));
}

TEST(AddressableKeys, CosmeticRangesAreTheirOwnTable) {
    AddressableDataLoader loader;
    // Kit 61 is found here but not by GetKeyByType, and badge 100 is the reverse, so a range
    // changed in one table must not be assumed for the other.
    auto kit61 = loader.GetTypeByTypeAndID(C::Kit, 61);
    ASSERT_TRUE(kit61);
    EXPECT_EQ(kit61->FullKey(61), "KitSpriteSheet3[kit61]");
    EXPECT_FALSE(loader.GetTypeByTypeAndID(C::Badge, 100));
    EXPECT_EQ(loader.GetTypeByTypeAndID(C::Compressed_Badge, 40)->SmallKey(40), "BadgeSpriteSheetSmall2[badge40-small]");
    for (C none : {C::Stadium_Seat, C::Stadium_PitchLine, C::Stadium_NetColour})
        EXPECT_FALSE(loader.GetTypeByTypeAndID(none, 1));
    EXPECT_FALSE(loader.GetTypeByTypeAndID(C::Nameplate, 0));
    EXPECT_TRUE(loader.GetTypeByTypeAndID(C::Nameplate, 41));
}

class GameObjectPoolTest : public RuntimeTest {};

TEST_F(GameObjectPoolTest, HandsOutFirstInFirstOutAndFreesToTheBack) {
    GameObject* parent = GameObject::Create("Arrows");
    GameObject* arrow = GameObject::Create("Arrow", parent->transform());

    // A pool created with no copies makes one for each request and places it beside the template,
    // under the same parent.
    GameObjectPool empty(arrow, 0);
    GameObject* a = empty.GetFreeObject();
    GameObject* b = empty.GetFreeObject();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());

    GameObjectPool pool(arrow, 3);
    // Copied before anything is taken, so that later checks can refer to objects by their original
    // place.
    std::vector<GameObject*> made(pool.objectsFree.begin(), pool.objectsFree.end());
    GameObject* first = pool.GetFreeObject();
    GameObject* second = pool.GetFreeObject();
    EXPECT_EQ(first, made[0]);
    EXPECT_EQ(second, made[1]);
    pool.FreeAllObjects();
    EXPECT_TRUE(pool.objectsInUse.empty());
    ASSERT_EQ(pool.objectsFree.size(), 3u);  // no new copy while one is free
    // The third copy was never taken and moves to the front; the two freed ones follow in the
    // order they were handed out, giving original places 2, 0, 1.
    EXPECT_EQ(pool.objectsFree[0], made[2]);
    EXPECT_EQ(pool.objectsFree[1], first);
    EXPECT_EQ(pool.objectsFree[2], second);
    // Freeing renames a copy and scales it to zero, whereas the copy that was never used keeps its
    // clone name.
    for (GameObject* g : {first, second}) {
        EXPECT_EQ(g->name, "Free Arrow");
        EXPECT_EQ(g->transform()->localScale().x, 0.0f);
        EXPECT_EQ(g->transform()->localScale().y, 0.0f);
        EXPECT_EQ(g->transform()->localScale().z, 0.0f);
    }
    EXPECT_EQ(made[2]->name, "Arrow(Clone)");
}

}  // namespace
