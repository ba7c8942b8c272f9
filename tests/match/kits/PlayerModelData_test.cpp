/*
 * Pins down the tables that turn a player's appearance codes into mesh names, bones, colours and
 * hair settings, along with the material keys, the choice of kit text colour and the list of kit
 * styles. The lookups are static and independent of each other: mesh, bone and alpha for one code
 * come from separate calls, so a change to one table has to be matched in the others. Codes
 * outside a table give a default rather than an error. Installing the kit styles also changes a
 * static list in the addressables controller.
 */
#include "match/kits/BoneReferences.h"
#include "match/kits/PlayerModelData.h"

#include "app/assets/AddressablesController.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using GVX::PlayerModelData;

// The casts matter: integer division would turn every channel below 255 into 0. For example 0x3F
// is 63, and 63 / 255 gives about 0.247. Alpha is already a fraction and is not scaled.
Color rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

// One step of an 8-bit channel is about 0.0039, so a tolerance of 0.00001 absorbs float rounding
// but still catches a colour that is off by a single digit.
void expectNear(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Each hair type's mesh and the alphas at which the skin paints it: shaved
// and bald heads have no mesh, the mohican and the cropped cut share one but
// are painted at different strengths; codes past the table take the
// default mesh.
TEST(PlayerModelData, HairMeshesAndPaintedHair) {
    struct Case {
        int type;
        const char* mesh;
        float skinAlpha, hairAlpha;
    };
    // Types 5 and 8 share a mesh but differ in skin alpha, 0.5 against 0.9. Type 4 is the one row
    // where the hair alpha drops to 0. Types 12 and -1 check both sides of the default: 12 still
    // has a mesh of its own, -1 falls back to the one 13 gets.
    for (const Case& c : {Case{0, "", 1, 1}, Case{1, "ModularPlayer2/Hair/Hair_M_VSTCS", 1, 1},
                          Case{4, "", 0.1f, 0}, Case{5, "ModularPlayer2/Hair/Hair_M_LTSS", 0.5f, 1},
                          Case{8, "ModularPlayer2/Hair/Hair_M_LTSS", 0.9f, 1}, Case{9, "", 1, 1},
                          Case{12, "ModularPlayer2/Hair/Hair_M_STCS", 1, 1},
                          Case{13, "ModularPlayer2/Hair/Hair_M_HTCS", 1, 1},
                          Case{-1, "ModularPlayer2/Hair/Hair_M_HTCS", 1, 1}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PlayerModelData::GetHairPrefabResourceName(c.type), c.mesh);
        // The colour code stays at 2 because only the alpha is read here, and that depends on the
        // hair type.
        EXPECT_FLOAT_EQ(PlayerModelData::GetSkinHairColour(2, c.type).a, c.skinAlpha);
        EXPECT_FLOAT_EQ(PlayerModelData::GetHairAlpha(c.type), c.hairAlpha);
    }
}

// Stubble has no mesh but is painted at full strength; a clean face is
// painted at 0.1. Beards and extras hang from their bones.
TEST(PlayerModelData, BeardsExtrasAndTheirBones) {
    struct Case {
        int type;
        const char* mesh;
        float alpha;
        bool onNeck;
    };
    // Types 4 and 5 share the short mesh. Type 7 lies past the table and gets the same result as a
    // clean face: no mesh and an alpha of 0.1.
    for (const Case& c : {Case{0, "", 0.1f, false}, Case{1, "", 0.1f, false}, Case{2, "", 1, false},
                          Case{3, "ModularPlayer2/Beard/Beard_Medium", 1, true},
                          Case{4, "ModularPlayer2/Beard/Beard_Short", 1, true},
                          Case{5, "ModularPlayer2/Beard/Beard_Short", 1, true},
                          Case{6, "ModularPlayer2/Beard/Beard_Long", 1, true}, Case{7, "", 0.1f, false}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PlayerModelData::GetBeardPrefabResourceName(c.type), c.mesh);
        EXPECT_FLOAT_EQ(PlayerModelData::GetSkinBeardColour(3, c.type).a, c.alpha);
    }
    GameObject* neck = GameObject::Create("neck");
    GameObject* spine = GameObject::Create("spine2");
    // Only neck and spine2 are filled in, with two separate objects, so comparing pointers shows
    // which bone a lookup picked.
    GVX::BoneReferences& bones = *GameObject::Create("skeleton")->AddComponent<GVX::BoneReferences>();
    bones.neck = neck->transform();
    bones.spine2 = spine->transform();
    EXPECT_EQ(PlayerModelData::GetBeardRootBone(bones, 3), neck->transform());
    EXPECT_EQ(PlayerModelData::GetBeardRootBone(bones, 2), nullptr);
    EXPECT_EQ(PlayerModelData::GetHairRootBone(bones, 12), neck->transform());
    // Bone and mesh do not imply each other. Type 9 has the neck bone but no mesh, while type 13
    // has a mesh but gets null here, so callers have to check both.
    EXPECT_EQ(PlayerModelData::GetHairRootBone(bones, 9), neck->transform());
    EXPECT_EQ(PlayerModelData::GetHairRootBone(bones, 4), nullptr);
    EXPECT_EQ(PlayerModelData::GetHairRootBone(bones, 13), nullptr);
    EXPECT_EQ(PlayerModelData::GetExtrasRootBone(bones, 1), spine->transform());
    EXPECT_EQ(PlayerModelData::GetExtrasRootBone(bones, 2), nullptr);
    EXPECT_EQ(PlayerModelData::GetExtrasPrefabResourceName(0), "ModularPlayer2/Player_Goalkeeper_Gloves");
    EXPECT_EQ(PlayerModelData::GetExtrasPrefabResourceName(1), "ModularPlayer2/Player_Armband");
    EXPECT_EQ(PlayerModelData::GetExtrasPrefabResourceName(2), "");
    // An empty name gives null, so the result for a type without a mesh can be passed straight on.
    EXPECT_EQ(PlayerModelData::GetPrefabFromResources(""), nullptr);
    Object::Destroy(neck);
    Object::Destroy(spine);
}

// The colour tables by code, with their defaults outside the range.
TEST(PlayerModelData, ColourTablesAndDefaults) {
    expectNear(PlayerModelData::GetRootColour(2), rgb(0x3F, 0x26, 0x10));
    expectNear(PlayerModelData::GetRootColour(8), rgb(0x30, 0x1B, 0x11));
    // Codes 1 and 9 sit just outside the entries checked above, 2 and 8, and both fall back to
    // black.
    expectNear(PlayerModelData::GetRootColour(1), rgb(0, 0, 0));
    expectNear(PlayerModelData::GetRootColour(9), rgb(0, 0, 0));
    expectNear(PlayerModelData::GetHairColour(3), rgb(0xFF, 0xD5, 0x75));
    expectNear(PlayerModelData::GetHairColour(0), rgb(0x1A, 0x14, 0x03));
    expectNear(PlayerModelData::GetSkinColour(6), rgb(0xBA, 0xAE, 0x9F));
    expectNear(PlayerModelData::GetSkinColour(7), rgb(0xB7, 0xAC, 0x9E));
    expectNear(PlayerModelData::GetSkinColour(1), rgb(0xB7, 0xAC, 0x9E));
    EXPECT_FLOAT_EQ(PlayerModelData::GetSkinPower(3), 2.0f);
    EXPECT_FLOAT_EQ(PlayerModelData::GetSkinPower(6), 1.0f);
    EXPECT_FLOAT_EQ(PlayerModelData::GetSkinPower(1), 1.2f);
    // The two arguments act on separate parts: colour code 4 gives the red, green and blue, hair
    // type 5 gives the alpha of 0.5.
    expectNear(PlayerModelData::GetSkinHairColour(4, 5), rgb(0x4B, 0x20, 0x00, 0.5f));
    EXPECT_EQ(PlayerModelData::GetHairSettings(7), PlayerModelData::highlightsHairSettings);
    EXPECT_EQ(PlayerModelData::GetHairSettings(8), PlayerModelData::greyHairSettings);
    EXPECT_EQ(PlayerModelData::GetHairSettings(1), PlayerModelData::normalHairSettings);
    EXPECT_FLOAT_EQ(PlayerModelData::greyHairSettings.RootOffset, -0.14f);
}

// The keys pack their codes into decimal fields, so the order of the arguments matters. 2, 7, 3, 2
// becomes 2 * 1000000 + 7 * 10000 + 3 * 100 + 2 = 2070302, and 9, 23 becomes 9 * 10000 + 23 =
// 90023. Under this layout a code that outgrows its field would run into the next one and could
// collide with another key.
TEST(PlayerModelData, MaterialKeys) {
    EXPECT_EQ(PlayerModelData::GetSkinDictionaryKey(2, 7, 3, 2), 2070302);
    EXPECT_EQ(PlayerModelData::GetKitDictionaryKey(9, 23), 90023);
}

// Yellow (grey 0.886) takes black text on a white outline; mid grey and a
// grey of exactly 0.85 take white on black.
TEST(PlayerModelData, BlackOrWhiteKitText) {
    EXPECT_EQ(PlayerModelData::GetBlackOrWhite({1, 1, 0, 1}), PlayerModelData::blackPrimary);
    EXPECT_EQ(PlayerModelData::GetBlackOrWhite({0.5f, 0.5f, 0.5f, 1}), PlayerModelData::whitePrimary);
    EXPECT_EQ(PlayerModelData::GetBlackOrWhite({0.85f, 0.85f, 0.85f, 1}), PlayerModelData::whitePrimary);
    // Element 0 is the text colour and element 1 the outline; the kit text requests pass them in
    // that order.
    EXPECT_EQ(PlayerModelData::GetBlackOrWhite({1, 1, 1, 1})[0], (Color{0, 0, 0, 1}));
    EXPECT_EQ(PlayerModelData::whitePrimary[1], (Color{0, 0, 0, 1}));
}

TEST(PlayerModelData, KitStylesListsThePlainPatternsFirst) {
    const std::vector<std::string>& styles = PlayerModelData::KitStyles();
    // Has to be an ASSERT, since the lines below index up to 11 and would read past the end of a
    // shorter list.
    ASSERT_EQ(styles.size(), 39u);
    EXPECT_EQ(styles[0], "noStripes");
    EXPECT_EQ(styles[4], "checkeredDiamond");
    EXPECT_EQ(styles[11], "verticalStripes");
    // Duplicates are found only between neighbours, hence the sort. It works on a copy because the
    // order of the real list is itself checked.
    std::vector<std::string> sorted = styles;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // The addressables service hands out exactly these kit textures.
    PlayerModelData::InstallKitStyles();
    EXPECT_EQ(GVX::AddressablesController::KitStyleNames, styles);
}

}  // namespace
