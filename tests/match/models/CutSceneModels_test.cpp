// The cut-scene figures: the modular builder's kits by side, keepers'
// gloves and colours, menu scenes without kit text, kit changes, and the
// older builder's scale and generator hand-over.
#include "support/KitTextRig.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"
#include "support/ModularPlayerTemplates.h"

#include "app/account/CustomerData.h"
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/SimpleFixtureKitHelper.h"
#include "match/kits/RenderTextureGenerator.h"
#include "app/events/CaptainPlayerSelected.h"
#include "match/models/CreateCutSceneModel.h"
#include "match/models/CutScenePlayerModelUpdater.h"

#include <gtest/gtest.h>

namespace {

using GVX::CreateCutSceneModel;
using GVX::PlayerModelData;
using T = GVX::PlayerModelSelector::PitchPlayerType;

// The two sides take their kit and badge from different places: the home side from the account's
// club (kit 21, badge 3), the away side from the fixture record (kit 22, badge 9). The record gets
// no home team here, so a home figure in kit 21 shows that the club was used. Most of this is set
// in static or shared objects, which is why the destructor clears it again for the next test.
struct CutSceneModels : testsupport::ManualFrames {
    testsupport::ModularPlayerTemplates templates;
    QuietLog quiet;
    KitTextCreator* creator = testsupport::MakeKitTextCreator();
    ME::Ref<ME::MatchdayFixtureRecord> fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
    // Names of the shirt patterns asked of the loader, in order of request; an empty list means no
    // build wanted one.
    std::vector<std::string> patterns;

    CutSceneModels() {
        fixture->awayTeam = ME::makeRef<ME::MatchdayTeam>(2);
        fixture->awayTeam->kit.KitID = 22;
        fixture->awayTeam->badgeID = 9;
        ME::MatchdayContext::instance().SetFixture(fixture);
        CustomerDataController::Instance().CustomerDataHolder = std::make_shared<CustomerData>();
        // This is a local copy, so the new ids reach the account only through SetClub.
        GVX::Club club = GVX::GVXAccount().Club();
        club.Kit.HomeID = 21;
        club.BadgeID = 3;
        GVX::GVXAccount().SetClub(club);
        // Neither side wears kit 23; it is there to be changed into. An id outside these three,
        // such as 99, has no record.
        GVX::StaticData::MetaDataCosmeticKitData = {kit(21, "hoops", "FFFFFF"), kit(22, "noStripes", "000080"),
                                                    kit(23, "sash", "FF0000")};
        GVX::PlayerModelSelector::kitTextureLoader = [this](const std::string& name, Transform*,
                                                            GVX::PlayerModelSelector::TextureDone done) {
            patterns.push_back(name);
            done(std::make_shared<render::Texture>(1, 1));
        };
        CreateCutSceneModel::matchKitText = Handle<KitTextCreator>(creator);
    }
    ~CutSceneModels() override {
        CreateCutSceneModel::matchKitText.reset();
        GVX::StaticData::MetaDataCosmeticKitData.clear();
        ME::MatchdayContext::instance().ResetData();
        CustomerDataController::Instance().CustomerDataHolder.reset();
    }
    // Only the id, style and shirt vary. Stripes are green, shorts black and socks blue in each
    // kit, so the tests can expect blue socks whichever outfield kit is worn.
    static GVX::CosmeticKitData kit(int id, const char* style, const char* shirt) {
        GVX::CosmeticKitData k;
        k.ImageReference = id;
        k.MetaData.style = style;
        k.MetaData.shirtColour = shirt;
        k.MetaData.stripeColour = "00FF00";
        k.MetaData.shortsColour = "000000";
        k.MetaData.socksColour = "0000FF";
        return k;
    }
    // The position is a bit mask: 1 has the keeper's bit set, 256 does not. The skin and hair
    // values are fixed because the tests rebuild the skin key from them, with skin 3 becoming 30 +
    // 3 = 33.
    static GVX::PlayerData player(int position) {
        GVX::PlayerData p;
        p.Surname = "Keeper";
        p.Position = position;
        p.SkinColour = 3;
        p.HairStyle = 1;
        p.HairColour = 2;
        p.FacialHair = 1;
        return p;
    }
    Transform* figure() { return templates.player()->transform()->Find("PlayerPivot/Player/Vexo24_Player"); }
    // Counts the direct children with the gloves' name instead of looking for one, so a second
    // pair added by mistake would show up as 2.
    static int gloves(const CreateCutSceneModel& m) {
        int n = 0;
        for (Transform* c : m.playerMesh->children()) n += c->gameObject()->name == "Player_Goalkeeper_Gloves";
        return n;
    }
    // Slot 0 of the body holds the kit. The pointer itself is returned, so comparing two results
    // tells whether the material is shared, not just whether it looks alike.
    static render::MaterialPtr kitOf(const CreateCutSceneModel& m) { return m.bodySkinnedMesh->sharedMaterials()[0]; }
};

// Slot 1 of the home side: with the keeper's bit, gloves and keeper colours
// (each kit colour turned into the keeper colour that stands apart from it
// and from white); without it the outfield kit; both the +30 skin key.
TEST_F(CutSceneModels, TheHomeKeeperSlotByPositionMask) {
    CreateCutSceneModel keeper(player(1), figure(), 0, T::HOME_GOALKEEPER, 1);
    EXPECT_EQ(keeper.KitID, 21);
    EXPECT_EQ(gloves(keeper), 1);
    const Color white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    const Color socks = kitOf(keeper)->GetColor("_SocksPrimary");
    // The expected colour comes from the same helper the keeper kit is checked against, so the
    // next line also makes sure that it really differs from the kit's own blue.
    EXPECT_EQ(socks, ::FixtureKitHelper::GetHomeKeeperColor(blue, white));
    EXPECT_NE(socks, blue);
    EXPECT_EQ(kitOf(keeper)->GetColor("_ShirtPrimary"), ::FixtureKitHelper::GetHomeKeeperColor(white, white));
    // Kit 21 has the "hoops" style, yet a keeper's build asks for no pattern.
    EXPECT_TRUE(patterns.empty());
    EXPECT_EQ(MatchVisualCache::skinMaterials.count(PlayerModelData::GetSkinDictionaryKey(33, 1, 1, 2)), 1u);
    // Both builds have the same type and number and so the same kit key. Without the reset the
    // outfield figure would be given the keeper's cached material, and the second skin check could
    // pass on the entry left by the first.
    MatchVisualCache::ResetCache();
    // The type still says goalkeeper; only the mask has changed, which shows that gloves and
    // colours follow the mask.
    CreateCutSceneModel outfield(player(256), figure(), 0, T::HOME_GOALKEEPER, 1);
    EXPECT_EQ(gloves(outfield), 0);
    EXPECT_EQ(kitOf(outfield)->GetColor("_SocksPrimary"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(patterns, std::vector<std::string>{"hoops"});
    EXPECT_EQ(MatchVisualCache::skinMaterials.count(PlayerModelData::GetSkinDictionaryKey(33, 1, 1, 2)), 1u);
    EXPECT_FLOAT_EQ(kitOf(outfield)->GetFloat("_UseKitText"), 1.0f);
    EXPECT_TRUE(kitOf(outfield)->GetTexture("_PlayerName"));
}

// Side 1 wears the fixture's away kit; two figures of one type and number
// share a kit material; a menu scene shows no kit text.
TEST_F(CutSceneModels, SidesKitsSharingAndMenuScenes) {
    CreateCutSceneModel a(player(256), figure(), 1, T::AWAY_PLAYER, 7);
    CreateCutSceneModel b(player(256), figure(), 1, T::AWAY_PLAYER, 7);
    EXPECT_EQ(a.KitID, 22);
    EXPECT_EQ(a.BadgeID, 9);
    EXPECT_EQ(kitOf(a), kitOf(b));
    // The "noStripes" style leaves the pattern texture empty.
    EXPECT_EQ(kitOf(a)->GetTexture("_ShirtPattern"), nullptr);
    // Dropping the text creator is what makes the next figure a menu one. It must happen before
    // the constructor runs, since the kit is already dressed when that returns.
    CreateCutSceneModel::matchKitText.reset();
    MatchVisualCache::ResetCache();
    CreateCutSceneModel menu(player(256), figure(), 0, T::HOME_PLAYER, 10);
    EXPECT_EQ(menu.BadgeID, 3);
    EXPECT_FLOAT_EQ(kitOf(menu)->GetFloat("_UseKitText"), 0.0f);
    EXPECT_FALSE(kitOf(menu)->GetTexture("_PlayerName"));
}

// A kit change: forced colours of the new kit, pattern included, even on a
// keeper, who keeps his one pair of gloves; the cache is neither read nor
// filled; a kit without a record changes nothing.
TEST_F(CutSceneModels, AKitChangeForcesTheNewKitsColours) {
    CreateCutSceneModel keeper(player(1), figure(), 0, T::HOME_GOALKEEPER, 1);
    const render::MaterialPtr cached = kitOf(keeper);
    // The badge comes first, then the kit: badge 4, kit 23.
    keeper.UpdateKitAndBadge(4, 23);
    EXPECT_TRUE(keeper.ForceKitColours);
    EXPECT_EQ(keeper.BadgeID, 4);
    EXPECT_NE(kitOf(keeper), cached);
    EXPECT_EQ(kitOf(keeper)->GetColor("_ShirtPrimary"), (Color{1, 0, 0, 1}));
    // Plain blue socks show that the keeper colours are no longer applied; the first build would
    // have turned this blue into another colour.
    EXPECT_EQ(kitOf(keeper)->GetColor("_SocksPrimary"), (Color{0, 0, 1, 1}));
    // The keeper's first build asked for no pattern, so "sash" is the only request.
    EXPECT_EQ(patterns, std::vector<std::string>{"sash"});
    EXPECT_EQ(gloves(keeper), 1);
    // The cache still holds the first material under this figure's key, so the changed kit was not
    // written over it.
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(PlayerModelData::GetKitDictionaryKey(0, 1)), cached);
    const render::MaterialPtr changed = kitOf(keeper);
    // Without a record for kit 99 the whole call has no effect: the badge stays 4 as well,
    // although a new one was passed.
    keeper.UpdateKitAndBadge(5, 99);
    EXPECT_EQ(kitOf(keeper), changed);
    EXPECT_EQ(keeper.BadgeID, 4);
}

// The scale is the height over 1.8, held between 1 and 1.1: 1.65 / 1.8 is about 0.92 and becomes
// 1, 1.9 / 1.8 is about 1.056 and stays, 2.2 / 1.8 is about 1.22 and becomes 1.1.
TEST(CutScenePlayerModelUpdaterScale, HeightsScaleWithinOneAndOnePointOne) {
    GameObject* person = GameObject::Create("Person");
    // The scale lands on the grandchild of the person, the same depth as PlayerPivot/Player in a
    // real figure, so two levels are needed.
    GameObject* inner = GameObject::Create("Inner", GameObject::Create("Outer", person->transform())->transform());
    for (auto [height, scale] : {std::pair{1.5f, 1.0f}, {1.65f, 1.0f}, {1.9f, 1.9f / 1.8f}, {2.2f, 1.1f}}) {
        CutScenePlayerModelUpdater::SetupPrefab(*person, height);
        EXPECT_NEAR(inner->transform()->localScale().x, scale, 1e-5f) << height;
    }
    Object::Destroy(person);
}

TEST_F(CutSceneModels, TheOlderBuilderHandsThePersonToTheGenerator) {
    CutScenePlayerModelUpdater updater;
    GameObject* person = templates.player();  // stands in for a person of an older cut-scene
    const ME::SeFixtureInfo::SePlayerInfo official = CutScenePlayerModelUpdater::OfficialAppearance(4);
    EXPECT_FLOAT_EQ(official.height, 1.85f);
    EXPECT_EQ(official.number, 0);
    LogLines log(Debug::Level::Error);
    // With no generator set, the call logs an error and still returns the person it was given.
    EXPECT_EQ(updater.GeneratePlayer(*person, official, T::REFEREE, std::nullopt, false), person);
    EXPECT_TRUE(log.mentions("no player model generator"));
    GameObject* host = GameObject::Create("Generator");
    PlayerModelGenerator* generator = host->AddComponent<PlayerModelGenerator>();
    PlayerModelGenerator::instance = generator;
    updater.GeneratePlayer(*person, official, T::REFEREE, std::string("badge"), false);
    // 100000 is the kit key of the referee type, so an entry under it shows that the generator
    // dressed the person as one.
    EXPECT_EQ(generator->kitMaterials.count(100000), 1u);
    EXPECT_NEAR(person->transform()->Find("PlayerPivot/Player")->localScale().x, 1.85f / 1.8f, 1e-5f);
    // The instance is static; left set, it would be found by later tests that expect no generator.
    PlayerModelGenerator::instance = nullptr;
}

TEST(CaptainPlayerSelectedEvent, HoldsThePosition) {
    const GVX::CaptainPlayerSelected e(GVX::CaptainPlayerSelected::CaptainPosition::Right);
    EXPECT_EQ(e.position, GVX::CaptainPlayerSelected::CaptainPosition::Right);
    // The event's text gives the position as its number, so Right appears as 1.
    EXPECT_NE(e.ToString().find("position:1"), std::string::npos);
}

}  // namespace
