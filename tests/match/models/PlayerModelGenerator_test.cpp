// The cut-scene player generator: skin keys with long sleeves and keepers,
// gloves and the captain's armband, kit materials shared by type and
// number, badges and sponsors in a match scene, the officials' plain kits,
// the fixture kit colours the figures wear (keepers apart from both sides,
// a clashing away kit replaced, licensed kits first, the match day's
// fixture without a set helper), the older tables and the bone utilities.
#include "support/KitTextRig.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"
#include "support/ModularPlayerTemplates.h"

#include "app/core/MemoryOptions.h"
#include "match/kits/FixtureKitHelper.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/LicencedLeagueKits.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/models/PlayerModelGenerator.h"

#include <gtest/gtest.h>

namespace {

using T = PlayerModelGenerator::PitchPlayerType;
using Record = PlayerModelGenerator::PlayerGenerationData;

constexpr Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};

// A fixture in red and white against an away side whose first kit is red
// as well: it changes to its second kit, black and yellow.
std::shared_ptr<ME::FixtureKitHelper> clashingFixture(std::int16_t homeClub = -1) {
    auto kits = std::make_shared<ME::FixtureKitHelper>();
    kits->SetFixtureKits("FF0000", "FFFFFF", "FF0000", "FFFFFF", "000000", "FFEB04", homeClub, -1, false);
    return kits;
}

struct Generator : testsupport::ManualFrames {
    testsupport::ModularPlayerTemplates templates;
    QuietLog quiet;
    GameObject* root = GameObject::Create("Generator");
    PlayerModelGenerator* generator = root->AddComponent<PlayerModelGenerator>();
    KitTextCreator* creator = testsupport::MakeKitTextCreator();
    std::shared_ptr<ME::FixtureKitHelper> kits = clashingFixture();

    Generator() {
        MemoryOptions::ClearToggles();
        generator->kitHelper = kits;
        generator->kitTextCreator = creator;
        templates.InstallPresets();
        generator->characterPresets = GVX::StaticData::CharacterPresetData;
        generator->emptyTexture = std::make_shared<render::Texture>(1, 1);
    }
    ~Generator() override {
        PlayerModelGenerator::instance = nullptr;
        MemoryOptions::ClearToggles();
    }

    GameObject* build(const Record& r) { return generator->CreatePlayerInstance(r); }
    static Transform* model(GameObject* g) { return g->transform()->Find("Pivot/Center/PlayerModel"); }
    static SkinnedMesh* body(GameObject* g) {
        return model(g)->Find("MESH_grp/Player_Body")->gameObject()->GetComponent<SkinnedMesh>();
    }
    static SkinnedMesh* part(GameObject* g, const std::string& path) {
        Transform* t = model(g)->Find("MESH_grp/" + path);
        return t ? t->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    }
    static Record record(T type, int number, bool longSleeves = false, bool captain = false) {
        Record r;
        r.playerType = type;
        r.number = number;
        r.longSleeves = longSleeves;
        r.isCaptain = captain;
        r.skinColour = 2;
        r.kitName = "Name";
        return r;
    }
};

// An away outfield player with long sleeves: skin key + 20, the sleeve
// blend shape at 100 and the sleeves in his shirt's primary colour.
TEST_F(Generator, LongSleevesAndTheSkinKey) {
    EXPECT_EQ(PlayerModelGenerator::SkinKey(record(T::AWAY_PLAYER, 7, true)), 22);
    EXPECT_EQ(PlayerModelGenerator::SkinKey(record(T::HOME_PLAYER, 7, true)), 12);
    EXPECT_EQ(PlayerModelGenerator::SkinKey(record(T::HOME_PLAYER, 7, false)), 2);
    EXPECT_EQ(PlayerModelGenerator::SkinKey(record(T::HOME_GOALKEEPER, 1, true)), 32);
    GameObject* g = build(record(T::AWAY_PLAYER, 7, true));
    EXPECT_FLOAT_EQ(body(g)->GetBlendShapeWeight(27), 100.0f);
    const render::MaterialPtr skin = body(g)->sharedMaterials()[1];
    EXPECT_FLOAT_EQ(skin->GetFloat("_UseSleeves"), 1.0f);
    EXPECT_EQ(skin->GetColor("_SleeveColour"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(skin->GetColor("_SkinColour"), PlayerModelGenerator::SkinColour(2));
    EXPECT_EQ(generator->skinMaterials.count(22LL * 1000000 + 8 * 10000 + 1 * 100 + 2), 1u);
    EXPECT_FALSE(part(g, "Player_Goalkeeper_Gloves"));
    // The armband is there, hidden, and follows the sleeve.
    SkinnedMesh* armband = part(g, "Player_Armband");
    ASSERT_TRUE(armband);
    EXPECT_FALSE(armband->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(armband->GetBlendShapeWeight(0), 100.0f);
}

// A home keeper who is captain: skin key + 30, sleeves, gloves and a shown armband.
TEST_F(Generator, AKeeperCaptainWearsGlovesAndTheArmband) {
    GameObject* g = build(record(T::HOME_GOALKEEPER, 1, false, true));
    EXPECT_FLOAT_EQ(body(g)->GetBlendShapeWeight(27), 100.0f);
    SkinnedMesh* gloves = part(g, "Player_Goalkeeper_Gloves");
    ASSERT_TRUE(gloves);
    EXPECT_TRUE(gloves->gameObject()->activeSelf());
    EXPECT_EQ(gloves->rootBone, model(g)->Find("Spine/Spine2"));
    EXPECT_FLOAT_EQ(gloves->GetBlendShapeWeight(0), 5.0f);  // glove link [5] of the default preset
    SkinnedMesh* armband = part(g, "Player_Armband");
    ASSERT_TRUE(armband);
    EXPECT_TRUE(armband->gameObject()->activeSelf());
    EXPECT_EQ(armband->rootBone, model(g)->Find("Spine"));
    EXPECT_EQ(body(g)->sharedMaterials()[2]->GetColor("_ShirtPrimary"), kits->homeKeeperColour);
}

// Same type and number share one kit material, boot colours included; the
// kit's colours, text and badges follow the fixture and the match scene.
TEST_F(Generator, KitMaterialsByTypeAndNumberWithBadgesInAMatchScene) {
    generator->bootPrimaryColours.SetKeys({{Color{0, 1, 0, 1}, 0.0f}, {Color{0, 1, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    PlayerModelGenerator::MatchScene scene;
    scene.homeBadge = std::make_shared<render::Texture>(2, 2);
    scene.homeSponsor = std::make_shared<render::Texture>(2, 2);
    scene.defaultLogo = std::make_shared<render::Texture>(2, 2);
    generator->matchScene = scene;
    GameObject* a = build(record(T::HOME_PLAYER, 9));
    GameObject* b = build(record(T::HOME_PLAYER, 9));
    GameObject* c = build(record(T::HOME_PLAYER, 10));
    const render::MaterialPtr kit = body(a)->sharedMaterials()[2];
    EXPECT_EQ(kit, body(b)->sharedMaterials()[2]);
    EXPECT_NE(kit, body(c)->sharedMaterials()[2]);
    EXPECT_EQ(generator->kitMaterials.at(80009), kit);
    EXPECT_EQ(kit->name, "OldKit");
    EXPECT_EQ(kit->GetColor("_ShirtSecondary"), white);
    EXPECT_EQ(kit->GetColor("_TrimSecondary"), black);  // black on the white second colour
    EXPECT_EQ(kit->GetColor("_BootPrimary"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(kit->GetInt("_UseBadges"), 1);
    EXPECT_EQ(kit->GetTexture("_Badge"), scene.homeBadge);
    EXPECT_EQ(kit->GetTexture("_Sponsor"), scene.homeSponsor);
    EXPECT_EQ(kit->GetTexture("_Logo"), scene.defaultLogo);
    EXPECT_FLOAT_EQ(kit->GetFloat("_UseKitText"), 1.0f);
    EXPECT_TRUE(kit->GetTexture("_PlayerShortsNumber"));
    // In German the sponsor and brand are blank and the logo is left.
    generator->matchScene->isGerman = true;
    const render::MaterialPtr german = body(build(record(T::HOME_PLAYER, 11)))->sharedMaterials()[2];
    EXPECT_EQ(german->GetTexture("_Sponsor"), generator->emptyTexture);
    EXPECT_EQ(german->GetTexture("_Brand"), generator->emptyTexture);
    EXPECT_FALSE(german->HasProperty("_Logo"));
}

// Officials: no badges, no kit text, no armband.
TEST_F(Generator, OfficialsWearPlainKits) {
    generator->matchScene = PlayerModelGenerator::MatchScene{};
    for (T type : {T::REFEREE, T::PHYSIO, T::MEDIC, T::LINESMAN}) {
        GameObject* g = build(record(type, 0));
        const render::MaterialPtr kit = body(g)->sharedMaterials()[2];
        EXPECT_EQ(kit->GetInt("_UseBadges"), 0);
        EXPECT_FLOAT_EQ(kit->GetFloat("_UseKitText"), 0.0f);
        EXPECT_FALSE(part(g, "Player_Armband"));
    }
}

// Stubble and clean beards load nothing; a moustache hangs from the upper
// spine; hair types past the table take the default mesh.
TEST_F(Generator, TheOlderHairAndBeardTables) {
    for (int beard : {1, 2}) {
        Record r = record(T::HOME_PLAYER, 3);
        r.facialHair = beard;
        EXPECT_EQ(model(build(r))->Find("MESH_grp/Beard_grp")->childCount(), 0) << beard;
    }
    Record r = record(T::HOME_PLAYER, 3);
    r.facialHair = 4;
    r.hairStyle = 12;
    r.hairColour = 3;
    GameObject* g = build(r);
    SkinnedMesh* beard = part(g, "Beard_grp/Beard_Moustache");
    ASSERT_TRUE(beard);
    EXPECT_EQ(beard->rootBone, model(g)->Find("Spine/Spine2"));
    EXPECT_EQ(beard->sharedMaterials()[0]->GetColor("_BaseColor"), PlayerModelGenerator::HairColour(3));
    SkinnedMesh* hair = part(g, "Hair_grp/Hair_Cropped_High");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->rootBone, model(g)->Find("Spine/Spine2/Neck"));
    EXPECT_EQ(generator->beardColourKey, 3);
    EXPECT_EQ(PlayerModelGenerator::HairPath(4), "");
    EXPECT_EQ(PlayerModelGenerator::HairChildIndex(10), 16);
    EXPECT_FLOAT_EQ(PlayerModelGenerator::SkinHairColour(2, 8).a, 0.9f);
    EXPECT_FLOAT_EQ(PlayerModelGenerator::SkinHairColour(2, 4).a, 0.2f);
    EXPECT_FLOAT_EQ(PlayerModelGenerator::HairAlpha(4), 0.0f);
}

TEST_F(Generator, SetupScalesByHeightAndBonesListActiveDescendantsDepthFirst) {
    GameObject* tall = generator->SetupPrefab(2.2f);
    EXPECT_NEAR(tall->transform()->Find("Pivot/Center")->localScale().x, 2.04f / 1.8f, 1e-5f);
    GameObject* b = GameObject::Create("b");
    GameObject* c1 = GameObject::Create("c1", b->transform());
    GameObject* c11 = GameObject::Create("c11", c1->transform());
    GameObject* c2 = GameObject::Create("c2", b->transform());
    GameObject::Create("off", b->transform())->SetActive(false);
    EXPECT_EQ(PlayerModelGenerator::BuildBonesArray(b->transform()),
              (std::vector<Transform*>{b->transform(), c1->transform(), c11->transform(), c2->transform()}));
    c1->transform()->SetLocalPosition(Vector3(0, 2, 0));
    const auto poses = PlayerModelGenerator::BuildBindPosesArray({c1->transform()}, *b->transform());
    ASSERT_EQ(poses.size(), 1u);
    const Vector3 p = poses[0].MultiplyPoint(Vector3(0, 2, 0));
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
}

// The fixture kit colours dress the figures: the away side's clashing red
// kit is replaced by its black second kit, and each keeper stands apart
// from both sides' shirts and from the other keeper.
TEST_F(Generator, KeepersStandApartAndAClashingAwayKitIsReplaced) {
    auto shirt = [&](T type) { return body(build(record(type, 1)))->sharedMaterials()[2]->GetColor("_ShirtPrimary"); };
    EXPECT_EQ(shirt(T::HOME_PLAYER), red);
    const Color away = shirt(T::AWAY_PLAYER);
    EXPECT_EQ(away, black);
    EXPECT_EQ(body(build(record(T::AWAY_PLAYER, 2)))->sharedMaterials()[2]->GetColor("_ShirtSecondary"),
              ME::MatchdayColours::HexToColour("FFEB04"));
    const Color homeKeeper = shirt(T::HOME_GOALKEEPER), awayKeeper = shirt(T::AWAY_GOALKEEPER);
    for (const Color& keeper : {homeKeeper, awayKeeper}) {
        EXPECT_GT(ME::FixtureKitHelper::ColorDelta(keeper, red), 30.0f);
        EXPECT_GT(ME::FixtureKitHelper::ColorDelta(keeper, away), 30.0f);
    }
    EXPECT_GT(ME::FixtureKitHelper::ColorDelta(homeKeeper, awayKeeper), 30.0f);
    // The referee's shirt stands out from both sides; the linesmen share it.
    const Color referee = shirt(T::REFEREE);
    EXPECT_EQ(shirt(T::LINESMAN), referee);
    EXPECT_GT(std::min(ME::FixtureKitHelper::ColorDelta(referee, red), ME::FixtureKitHelper::ColorDelta(referee, away)),
              30.0f);
}

// A club with a licensed kit wears it: its material and its own colours.
TEST_F(Generator, ALicensedKitComesFirst) {
    generator->kitHelper = clashingFixture(PremierLeagueKits::ClubID);
    const LicencedKitData::KitData& licensed = PremierLeagueKits::Home();
    Record r = record(T::HOME_PLAYER, 4);
    r.clubID = PremierLeagueKits::ClubID;
    const render::MaterialPtr kit = body(build(r))->sharedMaterials()[2];
    EXPECT_EQ(kit->GetColor("_ShirtPrimary"), licensed.shirtPrimaryColour);
    EXPECT_EQ(kit->GetColor("_SocksPrimary"), licensed.socksColour);
}

// Without a helper the scene set, the match-day fixture decides (once, kept
// for the later figures); a fixture that cannot be read is logged and the
// figures wear plain kits.
TEST_F(Generator, WithoutASetHelperTheMatchdayFixtureDecides) {
    generator->matchScene = PlayerModelGenerator::MatchScene{};
    generator->kitHelper.reset();
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    ME::Ref<ME::MatchdayFixtureRecord> fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
    context.SetFixture(fixture);
    ASSERT_TRUE(context.SetHomeTeam(fixture->SeFixture->fixtureInfo->home));
    ASSERT_TRUE(context.SetAwayTeam(fixture->SeFixture->fixtureInfo->away));
    context.GetTeamByID(ME::TeamID::HOME)->kit.SetHomeKits("FF0000", "FFFFFF");
    context.GetTeamByID(ME::TeamID::AWAY)->kit.SetHomeKits("FF0000", "FFFFFF");
    context.GetTeamByID(ME::TeamID::AWAY)->kit.SetAwayKits("000000", "FFEB04");
    EXPECT_EQ(body(build(record(T::AWAY_PLAYER, 5)))->sharedMaterials()[2]->GetColor("_ShirtPrimary"), black);
    ASSERT_TRUE(generator->kitHelper);
    EXPECT_FALSE(generator->kitHelper->isAwayUsingHomeKit);
    context.ResetData();

    generator->kitHelper.reset();
    generator->ClearKitMaterials();
    {
        ErrorLog log;
        EXPECT_EQ(body(build(record(T::HOME_PLAYER, 5)))->sharedMaterials()[2]->GetColor("_ShirtPrimary"), white);
        EXPECT_TRUE(log.mentions("cannot be chosen"));
    }
    EXPECT_EQ(body(build(record(T::AWAY_PLAYER, 6)))->sharedMaterials()[2]->GetColor("_ShirtPrimary"), black);
}

TEST_F(Generator, ALaterGeneratorRemovesItself) {
    frame();
    EXPECT_EQ(PlayerModelGenerator::instance.get(), generator);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<PlayerModelGenerator>();
    frame();
    frame();
    EXPECT_EQ(PlayerModelGenerator::instance.get(), generator);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

}  // namespace
