// The match footballers and officials: height scale, keeper gloves and
// colours by position mask, keeper animation by type, idle clips, details
// circles, kit materials shared by type and number, the officials' shirt
// and kit keys, and the seam the scene controller asks through.
#include "support/KitTextRig.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"
#include "support/ModularPlayerTemplates.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/markers/ForcePlayerToBeKeeper.h"
#include "match/markers/IKControl.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "match/kits/SimpleFixtureKitHelper.h"
#include "match/models/CreateMatchPlayerModel.h"
#include "match/models/CreateRefereeModel.h"
#include "match/models/MatchPlayerModels.h"

#include <gtest/gtest.h>

namespace {

using GVX::CreateMatchPlayerModel;
using GVX::CreateRefereeModel;
using GVX::PlayerModelData;
using T = GVX::PlayerModelSelector::PitchPlayerType;

const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};

struct MatchModels : testsupport::ManualFrames {
    testsupport::ModularPlayerTemplates templates;
    ME::Ref<ME::MatchdayFixtureRecord> fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
    KitTextCreator* creator = testsupport::MakeKitTextCreator();
    QuietLog quiet;

    MatchModels() {
        fixture->homeTeam = ME::makeRef<ME::MatchdayTeam>(1);
        fixture->awayTeam = ME::makeRef<ME::MatchdayTeam>(2);
        fixture->homeTeam->primaryColour = "FF0000";
        fixture->awayTeam->primaryColour = "0000FF";
        fixture->homeTeam->kit.KitID = 11;
        fixture->awayTeam->kit.KitID = 12;
        fixture->homeTeam->badgeID = 5;
        ME::MatchdayContext::instance().SetFixture(fixture);
        GVX::StaticData::MetaDataCosmeticKitData = {kit(11, "hoops", "FFFFFF", "000000"), kit(12, "noStripes", "000080", "FFFFFF")};
        GVX::PlayerModelSelector::kitTextureLoader = [this](const std::string& name, Transform*,
                                                            GVX::PlayerModelSelector::TextureDone done) {
            patterns.push_back(name);
            done(pattern);
        };
    }
    ~MatchModels() override {
        ME::MatchdayContext::instance().ResetData();
        GVX::StaticData::MetaDataCosmeticKitData.clear();
        GVX::StaticData::PlayerDataDict.clear();
    }

    static GVX::CosmeticKitData kit(int id, const char* style, const char* shirt, const char* shorts) {
        GVX::CosmeticKitData k;
        k.ImageReference = id;
        k.MetaData.style = style;
        k.MetaData.shirtColour = shirt;
        k.MetaData.stripeColour = "00FF00";
        k.MetaData.shortsColour = shorts;
        k.MetaData.socksColour = "808080";
        return k;
    }
    static GVX::PlayerData player(int id, int height = 180, int position = 256) {
        GVX::PlayerData p;
        p.PlayerID = id;
        p.Surname = "Surname" + std::to_string(id);
        p.Height = height;
        p.Position = position;
        p.SkinColour = 2;
        p.HairStyle = 1;
        p.HairColour = 2;
        p.FacialHair = 1;
        return p;
    }
    // A details object with its circle and the inactive night shadow under it.
    static GameObject* details() {
        GameObject* root = GameObject::Create("Details");
        GameObject* circle = GameObject::Create("Circle", root->transform());
        circle->AddComponent<PlayerDetailsCircleController>();
        GameObject::Create("NightFootShadow", circle->transform())->SetActive(false);
        return root;
    }
    static render::MaterialPtr kitOf(const GVX::PlayerModelSelector& b) { return b.playerBodyMaterials[0]; }
    static Transform* meshGroup(const ME::PlayerVisuals& v) {
        return v.playerObject->transform()->Find("PlayerPivot/Player/Vexo24_Player/MESH_grp");
    }

    std::vector<std::string> patterns;
    render::TexturePtr pattern = std::make_shared<render::Texture>(2, 2);
};

TEST(MatchModelScale, HeightsScaleTheModelWithinItsLimits) {
    EXPECT_NEAR(CreateMatchPlayerModel::ScaleForHeight(150), 1.626f / 1.8f, 1e-5f);
    EXPECT_NEAR(CreateMatchPlayerModel::ScaleForHeight(210), 2.04f / 1.8f, 1e-5f);
    EXPECT_FLOAT_EQ(CreateMatchPlayerModel::ScaleForHeight(180), 1.0f);
}

TEST(MatchModelIdles, EachClipAndTheDefaultAreEquallyLikely) {
    EXPECT_EQ(CreateMatchPlayerModel::PickIdle(0.2f, 3), 0);
    EXPECT_EQ(CreateMatchPlayerModel::PickIdle(0.6f, 3), 2);
    EXPECT_EQ(CreateMatchPlayerModel::PickIdle(0.8f, 3), -1);
    EXPECT_EQ(CreateMatchPlayerModel::PickIdle(0.49f, 1), 0);
}

// A footballer built: scaled by height, parked below the pitch, his circle
// named and coloured half way to his side's colour, his club kit's colours
// and pattern, his surname and number drawn in black on a white shirt.
TEST_F(MatchModels, AFootballerWearsHisSidesClubKit) {
    CreateMatchPlayerModel b(player(1, 150), details, 0, T::HOME_PLAYER, 7, creator);
    b.SetFloodLitConditions(true);
    b.ApplyPlayerVisuals();
    const ME::PlayerVisuals& v = b.PlayerVisuals();
    ASSERT_TRUE(v.playerObject);
    EXPECT_FLOAT_EQ(v.playerHeight, 1.5f);
    EXPECT_NEAR(v.playerPivotTransform->localScale().x, 1.626f / 1.8f, 1e-5f);
    EXPECT_EQ(v.playerObjectTransform->position(), Vector3(0, -100, 0));
    EXPECT_EQ(v.playerAnimObject->name, "Vexo24_Player");
    EXPECT_TRUE(v.playerIK);
    EXPECT_EQ(v.playerHead, b.boneReferences->head);
    ASSERT_TRUE(v.playerCircle);
    EXPECT_EQ(v.playerCircle->feetCircle.color, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(v.playerCircle->transform()->Find("NightFootShadow")->gameObject()->activeSelf());
    EXPECT_EQ(b.KitID, 11);
    EXPECT_EQ(b.BadgeID, 5);
    const render::MaterialPtr kit = kitOf(b);
    EXPECT_EQ(kit->GetColor("_ShirtPrimary"), white);
    EXPECT_EQ(kit->GetColor("_ShirtSecondary"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(kit->GetColor("_ShortsPrimary"), black);
    EXPECT_EQ(patterns, std::vector<std::string>{"hoops"});
    EXPECT_EQ(kit->GetTexture("_ShirtPattern"), pattern);
    EXPECT_EQ(kit->GetTexture("_PlayerName"), creator->nameCache.begin()->second);
    EXPECT_TRUE(kit->GetTexture("_PlayerNumber"));
    EXPECT_TRUE(kit->GetTexture("_PlayerShortsNumber"));
    EXPECT_FLOAT_EQ(kit->GetFloat("_UseKitText"), 1.0f);
    EXPECT_NE(creator->nameCache.begin()->first.find(KitTextCreator::ColourText(black)), std::string::npos);
    EXPECT_EQ(b.playerBody->gameObject()->layer, 8);
    EXPECT_EQ(meshGroup(v)->Find("Hair_M_VSTCS")->gameObject()->layer, 8);
    // The rating puck sets the boots.
    b.SetBootColour(Color{1, 0.5f, 0, 1});
    EXPECT_EQ(kit->GetColor("_BootTertiary"), (Color{1, 0.5f, 0, 1}));
}

// The kit follows the position mask and the keeper animation the type: a
// home player with the keeper's bit gets gloves and keeper colours but no
// keeper animation; the keeper type without the bit the reverse.
TEST_F(MatchModels, GlovesByPositionMaskKeeperAnimationByType) {
    CreateMatchPlayerModel gloved(player(2, 180, 1), details, 0, T::HOME_PLAYER, 2, creator);
    gloved.ApplyPlayerVisuals();
    EXPECT_TRUE(meshGroup(gloved.PlayerVisuals())->Find("Player_Goalkeeper_Gloves"));
    // Each colour of the white-shirted, grey-socked kit becomes the keeper
    // colour standing apart from it and from white.
    const Color white{1, 1, 1, 1}, grey = ME::MatchdayColours::HexToColour("808080");
    const Color shirt = kitOf(gloved)->GetColor("_ShirtPrimary");
    EXPECT_EQ(shirt, ::FixtureKitHelper::GetHomeKeeperColor(white, white));
    EXPECT_GT(::FixtureKitHelper::ColorDelta(shirt, white), 50.0f);
    EXPECT_EQ(kitOf(gloved)->GetColor("_SocksPrimary"), ::FixtureKitHelper::GetHomeKeeperColor(grey, white));
    EXPECT_NE(kitOf(gloved)->GetColor("_SocksPrimary"), grey);
    EXPECT_FALSE(gloved.PlayerVisuals().playerIK->isGoalkeeper);
    EXPECT_FALSE(gloved.PlayerVisuals().playerAnimator->GetComponent<ForcePlayerToBeKeeper>());
    EXPECT_TRUE(patterns.empty());  // the keeper keeps the template's pattern

    CreateMatchPlayerModel keeper(player(3, 180, 256), details, 1, T::AWAY_GOALKEEPER, 1, creator);
    keeper.ApplyPlayerVisuals();
    EXPECT_FALSE(meshGroup(keeper.PlayerVisuals())->Find("Player_Goalkeeper_Gloves"));
    EXPECT_TRUE(keeper.PlayerVisuals().playerIK->isGoalkeeper);
    EXPECT_TRUE(keeper.PlayerVisuals().playerAnimator->GetComponent<ForcePlayerToBeKeeper>());
    // The away side's kit: navy shirt, no pattern, white text.
    EXPECT_EQ(kitOf(keeper)->GetTexture("_ShirtPattern"), nullptr);
    EXPECT_EQ(keeper.PlayerVisuals().playerCircle->feetCircle.color, (Color{0, 0, 0.5f, 0.5f}));
}

// One kit material per type and number: team-mates with other numbers get
// their own, the same number and type in a rebuilt line-up the cached one;
// forced colours make a material of their own that is not cached.
TEST_F(MatchModels, KitMaterialsAreSharedByTypeAndNumber) {
    CreateMatchPlayerModel a(player(4), details, 0, T::HOME_PLAYER, 4, creator);
    CreateMatchPlayerModel b(player(5), details, 0, T::HOME_PLAYER, 5, creator);
    CreateMatchPlayerModel again(player(6), details, 0, T::HOME_PLAYER, 4, creator);
    for (auto* m : {&a, &b, &again}) m->ApplyPlayerVisuals();
    EXPECT_NE(kitOf(a), kitOf(b));
    EXPECT_EQ(kitOf(a), kitOf(again));
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(80004), kitOf(a));
    GVX::PlayerModelSelector::AdditionalCharacterData forced;
    forced.shirtPrimaryColour = Color{0.2f, 0.3f, 0.4f, 1};
    forced.ethnicity = CharacterPreset::PresetID::Round;
    CreateMatchPlayerModel f(player(7), details, 0, T::HOME_PLAYER, 4, creator, &forced);
    f.ApplyPlayerVisuals();
    EXPECT_EQ(f.TeamID, -1);
    EXPECT_NE(kitOf(f), kitOf(a));
    EXPECT_EQ(kitOf(f)->GetColor("_ShirtPrimary"), (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(80004), kitOf(a));
}

// The officials: the shirt of highest contrast against both teams, black
// below, no pattern, no badges, no kit text; both linesmen share key
// 130000, the referee has 100000, the physio 110000.
TEST_F(MatchModels, OfficialsShareAKitPerTypeAndStandOutFromBothTeams) {
    fixture->awayTeam->primaryColour = "000000";
    CreateRefereeModel referee(T::REFEREE, details);
    CreateRefereeModel l1(T::LINESMAN, details), l2(T::LINESMAN, details), physio(T::PHYSIO, details);
    for (auto* m : {&referee, &l1, &l2, &physio}) m->ApplyPlayerVisuals();
    EXPECT_EQ(kitOf(l1), kitOf(l2));
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(130000), kitOf(l1));
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(100000), kitOf(referee));
    EXPECT_EQ(MatchVisualCache::kitMaterials.at(110000), kitOf(physio));
    // Against red and black, yellow differs most in CIELAB (a straight
    // red-green-blue distance would pick cyan).
    EXPECT_EQ(kitOf(referee)->GetColor("_ShirtPrimary"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(kitOf(referee)->GetColor("_ShortsPrimary"), black);
    EXPECT_EQ(kitOf(referee)->GetInt("_UseBadges"), 0);
    EXPECT_FALSE(kitOf(referee)->HasProperty("_UseKitText"));
    EXPECT_TRUE(referee.PlayerVisuals().playerIK->isReferee);
    EXPECT_TRUE(l1.PlayerVisuals().playerIK->isLinesman);
    EXPECT_FLOAT_EQ(referee.PlayerVisuals().playerHeight, 1.8f);
    EXPECT_EQ(referee.PlayerVisuals().playerCircle->feetCircle.color, (Color{0, 1, 1, 1}));
    // The skin key counts no beard, the painted beard is the clean one.
    const render::MaterialPtr skin = referee.playerBodyMaterials[1];
    EXPECT_EQ(MatchVisualCache::skinMaterials.at(PlayerModelData::GetSkinDictionaryKey(4, 1, 0, 2)), skin);
    EXPECT_EQ(skin->GetColor("_BeardColour"), PlayerModelData::GetSkinBeardColour(2, 1));
    EXPECT_EQ(meshGroup(referee.PlayerVisuals())->Find("Hair_M_VSTCS")->gameObject()->GetComponent<SkinnedMesh>()
                  ->sharedMaterials()[0]->GetColor("_Hair_Colour"),
              PlayerModelData::GetHairColour(2));
}

TEST_F(MatchModels, ACutScenesOfficialIsDressedInPlace) {
    GameObject* person = GameObject::Create("Referee");
    GameObject* center = GameObject::Create("PlayerCenter", GameObject::Create("PlayerPivot", person->transform())->transform());
    GameObject* model = templates.player();
    Transform* root = model->transform()->Find("PlayerPivot/Player/Vexo24_Player");
    root->SetParent(center->transform(), false);
    root->gameObject()->name = "PlayerModel NEW";
    CreateRefereeModel referee(T::REFEREE, nullptr);
    referee.AssignPrefabInstnace(*person);
    EXPECT_EQ(referee.PlayerModel, root);
    EXPECT_EQ(referee.bodySkinnedMesh->sharedMaterials()[0], MatchVisualCache::kitMaterials.at(100000));
    EXPECT_FALSE(referee.PlayerVisuals().playerObject);
}

// The seam: the scene's objects get their models, a rebuild replaces them,
// an unknown player is logged and left.
TEST_F(MatchModels, TheSceneAsksThroughItsModelSeam) {
    GVX::StaticData::PlayerDataDict = {{41, player(41)}, {42, player(42)}};
    MatchPlayerModels models;
    models.playerDetailsPrefab = details;
    models.kitTextCreator = creator;
    GameObject* home = GameObject::Create("PlayerModelHome0");
    GameObject* ref = GameObject::Create("RefereeModel");
    ME::SeFixtureInfo::SePlayerInfo info;
    info.id = 41;
    models.CreateMatchPlayerModel(*home, info, ME::TeamID::HOME, T::HOME_GOALKEEPER, 1);
    models.CreateRefereePlayerModel(*ref, T::REFEREE);
    const ME::PlayerVisuals* v = models.VisualsOf("PlayerModelHome0");
    ASSERT_TRUE(v && v->playerObject);
    EXPECT_EQ(v->playerObjectTransform->parent(), home->transform());
    EXPECT_EQ(v->playerObjectTransform->localPosition(), Vector3());
    EXPECT_TRUE(models.VisualsOf("RefereeModel")->playerObject);
    ASSERT_EQ(models.builds().size(), 2u);
    EXPECT_EQ(models.builds()[0].playerId, 41);
    GameObject* first = v->playerObject;
    info.id = 42;
    models.CreateMatchPlayerModel(*home, info, ME::TeamID::HOME, T::HOME_GOALKEEPER, 1);
    frame();
    EXPECT_EQ(home->transform()->childCount(), 1);
    EXPECT_NE(models.VisualsOf("PlayerModelHome0")->playerObject, first);
    LogLines log(Debug::Level::Error);
    info.id = 99;
    models.CreateMatchPlayerModel(*home, info, ME::TeamID::HOME, T::HOME_PLAYER, 2);
    EXPECT_TRUE(log.mentions("no static player record for player 99"));
}

// The floodlights are asked as each model is built: a match under them
// shows every model's night shadow, one in daylight none.
TEST_F(MatchModels, TheFloodlightsAreAskedAsEachModelIsBuilt) {
    GVX::StaticData::PlayerDataDict = {{41, player(41)}};
    MatchPlayerModels models;
    models.playerDetailsPrefab = details;
    models.kitTextCreator = creator;
    bool lit = false;
    models.floodLit = [&lit] { return lit; };
    ME::SeFixtureInfo::SePlayerInfo info;
    info.id = 41;
    for (const bool underLights : {false, true}) {
        lit = underLights;
        const std::string name = underLights ? "PlayerModelHome1" : "PlayerModelHome0";
        GameObject* object = GameObject::Create(name);
        models.CreateMatchPlayerModel(*object, info, ME::TeamID::HOME, T::HOME_PLAYER, 2);
        const ME::PlayerVisuals* v = models.VisualsOf(name);
        ASSERT_TRUE(v && v->playerCircle);
        EXPECT_EQ(v->playerCircle->transform()->Find("NightFootShadow")->gameObject()->activeSelf(), underLights);
    }
}

}  // namespace
