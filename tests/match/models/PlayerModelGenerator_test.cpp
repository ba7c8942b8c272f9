// The cut-scene player generator: skin keys with long sleeves and keepers,
// gloves and the captain's armband, kit materials shared by type and
// number, badges and sponsors in a match scene, the officials' plain kits,
// the older tables and the bone utilities.
#include "support/KitTextRig.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"
#include "support/ModularPlayerTemplates.h"

#include "app/core/MemoryOptions.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/models/FixtureKitSource.h"
#include "match/models/PlayerModelGenerator.h"

#include <gtest/gtest.h>

namespace {

using T = PlayerModelGenerator::PitchPlayerType;
using Record = PlayerModelGenerator::PlayerGenerationData;

// A fixture's kit colours: every outfield colour slot i of the home side is
// (i / 12, 0, 0), of the away side (0, 0, i / 12); keepers yellow.
class StubKits : public FixtureKitSource {
public:
    Colours GetColourUsingPlayerType(PitchPlayerType type) const override {
        Colours c{};
        for (std::size_t i = 0; i < 12; ++i) {
            const float v = static_cast<float>(i) / 12.0f;
            if (type == T::HOME_PLAYER) c[i] = {v, 0, 0, 1};
            else if (type == T::AWAY_PLAYER) c[i] = {0, 0, v, 1};
            else c[i] = {1, 1, 0, 1};
        }
        return c;
    }
};

struct Generator : testsupport::ManualFrames {
    testsupport::ModularPlayerTemplates templates;
    QuietLog quiet;
    GameObject* root = GameObject::Create("Generator");
    PlayerModelGenerator* generator = root->AddComponent<PlayerModelGenerator>();
    KitTextCreator* creator = testsupport::MakeKitTextCreator();

    Generator() {
        MemoryOptions::ClearToggles();
        FixtureKitSource::installed = std::make_shared<StubKits>();
        generator->kitTextCreator = creator;
        templates.InstallPresets();
        generator->characterPresets = GVX::StaticData::CharacterPresetData;
        generator->emptyTexture = std::make_shared<render::Texture>(1, 1);
    }
    ~Generator() override {
        FixtureKitSource::installed.reset();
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
    EXPECT_EQ(body(g)->sharedMaterials()[2]->GetColor("_ShirtPrimary"), (Color{1, 1, 0, 1}));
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
    EXPECT_EQ(kit->GetColor("_ShirtSecondary"), (Color{1.0f / 12, 0, 0, 1}));
    EXPECT_EQ(kit->GetColor("_TrimSecondary"), (Color{5.0f / 12, 0, 0, 1}));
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

// Without installed kit colours the match-day kit records answer: the
// home side in its home colours, the away side in its away colours, text
// in black or white against them.
TEST_F(Generator, WithoutInstalledKitColoursTheMatchdayKitsAnswer) {
    FixtureKitSource::installed.reset();
    auto fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
    fixture->homeTeam = ME::makeRef<ME::MatchdayTeam>(1);
    fixture->awayTeam = ME::makeRef<ME::MatchdayTeam>(2);
    fixture->homeTeam->kit.HomeColour1 = "FFFFFF";
    fixture->homeTeam->kit.HomeColour2 = "FF0000";
    fixture->awayTeam->kit.AwayColour1 = "000080";
    fixture->awayTeam->kit.AwayColour2 = "FFFF00";
    ME::MatchdayContext::instance().SetFixture(fixture);
    const FixtureKitSource& kits = FixtureKitSource::Current();
    const auto home = kits.GetColourUsingPlayerType(T::HOME_PLAYER);
    EXPECT_EQ(home[0], (Color{1, 1, 1, 1}));
    EXPECT_EQ(home[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(home[3], (Color{1, 1, 1, 1}));
    EXPECT_EQ(home[6], (Color{0, 0, 0, 1}));  // black name on the white shirt
    const auto away = kits.GetColourUsingPlayerType(T::AWAY_PLAYER);
    EXPECT_EQ(away[0], ME::MatchdayColours::HexToColour("000080"));
    EXPECT_EQ(away[6], (Color{1, 1, 1, 1}));
    const auto physio = kits.GetColourUsingPlayerType(T::PHYSIO);
    EXPECT_EQ(physio[0], (Color{0, 0, 0, 1}));
    EXPECT_EQ(physio[4], (Color{1, 1, 1, 1}));
    EXPECT_EQ(kits.GetKitPatternTexture(T::HOME_PLAYER), nullptr);
    EXPECT_EQ(kits.homeKitData, nullptr);
    ME::MatchdayContext::instance().ResetData();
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
