// The menu cut-scenes' people on the shipped assets, headless: the user's
// line-up dressed at the promotion's model roots in the club's kit (the
// keeper in the keeper's colours of it, places past the line-up and empty
// entries left bare), the levelled player alone at the level-up's root, and
// the picture the window draws of them: through the asset's camera, every
// person standing in the picture below the crests, posed by the clip of
// what the timeline plays, clearing to the scene canvas's colour, and
// nothing while no cut-scene shows.
#include "app/account/CustomerDataController.h"
#include "app/data/StaticData.h"
#include "app/players/Player.h"
#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/DivisionSceneLoaders.h"
#include "match/cutscenes/MenuCutScenePeople.h"
#include "match/cutscenes/MenuCutSceneStage.h"
#include "match/cutscenes/PlayerLevelUpScene.h"
#include "match/cutscenes/PlayerLevelUpSceneLoader.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/FreshStaticData.h"
#include "support/ManualFrames.h"
#include "support/TempDataFolder.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int KIT = 12;
const Color SHIRT{0x1E / 255.0f, 0x5A / 255.0f, 0xC8 / 255.0f, 1.0f};

bool same(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

struct MenuPeople : testsupport::ManualFrames {
    TempDataFolder data;

    MenuPeople() {
        ResetStaticData();
        GVX::UiLayoutTypes::Register();
        GVX::RegisterDivisionCutSceneTypes();
        GVX::RegisterPlayerLevelUpSceneTypes();
        GVX::CosmeticKitData kit;
        kit.ImageReference = KIT;
        kit.MetaData.style = "noStripes";
        kit.MetaData.shirtColour = "1E5AC8";
        kit.MetaData.shortsColour = "FFFFFF";
        kit.MetaData.socksColour = "1E5AC8";
        GVX::StaticData::MetaDataCosmeticKitData = {kit};
        // Twelve owned players, the first a goalkeeper; the line-up names
        // them in order, then an empty place, then no more.
        nlohmann::json players = nlohmann::json::object();
        std::vector<int> lineUp;
        for (int id = 1; id <= 12; ++id) {
            GVX::PlayerData& p = GVX::StaticData::PlayerDataDict[id];
            p.PlayerID = id;
            p.PlayerDataID = 500 + id;
            p.Position = id == 1 ? 1 : 256;
            players[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", 500 + id}, {"CardType", 1}};
            lineUp.push_back(id);
        }
        lineUp.push_back(-1);
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata",
              {{"GVX_Club", {{"Name", "Rovers FC"}, {"BadgeID", 3}, {"Kit", {{"HomeID", KIT}, {"AwayID", KIT}}}}},
               {"GVX_Players", players},
               {"GVX_Tactics", {{"lineUp", lineUp}}}}}});
    }
    ~MenuPeople() override {
        GVX::MenuCutScenePeople::Release();
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
    }

    static SkinnedMesh* body(Transform* root) {
        Transform* t = root ? root->Find("MESH_grp/Player_Body") : nullptr;
        return t ? t->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    }
    static Color shirt(Transform* root) {
        SkinnedMesh* b = body(root);
        return b && !b->sharedMaterials().empty() && b->sharedMaterials()[0] ? b->sharedMaterials()[0]->GetColor("_ShirtPrimary")
                                                                              : Color{};
    }
    // The shipped cut-scene, its people found.
    template <class T>
    static T* cutScene(const std::string& resource) {
        GameObject* asset = Resources::Load(resource);
        if (!asset) return nullptr;
        return Object::Instantiate(asset)->GetComponent<T>();
    }
    // The scene's overlay canvas over the cut-scene, as its scene holds it.
    static GameObject* overlayCanvas(const std::string& scene) {
        GameObject* canvas = Object::Instantiate(Resources::Load("Scenes/" + scene));
        canvas->name = "OverlayCutsceneCanvas";
        return canvas;
    }
};

TEST_F(MenuPeople, TheLineUpStandsAtThePromotionsRootsInTheClubsKitAndThePlacesBeyondItStayBare) {
    auto* promotion = cutScene<GVX::PromotedScene>("CutscenePrefabs/PromotedScene");
    ASSERT_NE(promotion, nullptr);
    promotion->InitReferences();
    ASSERT_EQ(promotion->playerSceneModels.size(), 15u);
    EXPECT_EQ(GVX::MenuCutScenePeople::DressLineUp(promotion->playerSceneModels), 12);
    for (std::size_t place = 0; place < 15; ++place) {
        Transform* root = promotion->playerSceneModels[place];
        if (place >= 12) {
            EXPECT_EQ(body(root), nullptr) << "place " << place << " has no line-up player";
            continue;
        }
        ASSERT_NE(body(root), nullptr) << "place " << place;
        // The keeper wears the keeper's colours of the kit; the rest its shirt.
        EXPECT_EQ(same(shirt(root), SHIRT), place != 0) << "place " << place;
        EXPECT_NE(root->Find("MESH_grp/Player_Goalkeeper_Gloves") != nullptr, place != 0) << "place " << place;
    }
    // The builders' template loader was the people's own: it goes with them.
    EXPECT_TRUE(GVX::PlayerModelSelector::prefabLoader);
    GVX::MenuCutScenePeople::Release();
    EXPECT_FALSE(GVX::PlayerModelSelector::prefabLoader);
}

TEST_F(MenuPeople, ThePictureShowsEveryPersonBelowTheCrestsThroughTheAssetsCameraAndNothingWithoutACutScene) {
    const render::Camera menuCamera;
    EXPECT_EQ(GVX::MenuCutSceneStage::Frame(1280, 720, menuCamera).scene, nullptr) << "no cut-scene";
    GameObject* canvas = overlayCanvas("PromotedScene");
    auto* promotion = cutScene<GVX::PromotedScene>("CutscenePrefabs/PromotedScene");
    ASSERT_NE(promotion, nullptr);
    promotion->InitReferences();
    GVX::MenuCutScenePeople::DressLineUp(promotion->playerSceneModels);

    const GVX::MenuCutSceneStage::Picture picture = GVX::MenuCutSceneStage::Frame(1280, 720, menuCamera);
    ASSERT_NE(picture.scene, nullptr);
    EXPECT_EQ(picture.canvas, canvas->GetComponent<ui::Canvas>());
    ASSERT_EQ(picture.scene->cameras().size(), 1u);
    const render::Camera& camera = *picture.scene->cameras().front();
    // The asset's camera, clearing to the canvas's colour (its backdrop is
    // see-through: the picture stands in its place).
    Transform* shot = promotion->transform()->Find(GVX::MenuCutSceneStage::CameraObject);
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(Vector3::Distance(camera.position, shot->position()), 1e-4f);
    const Color backdrop = canvas->GetComponent<ui::Image>()->color;
    EXPECT_EQ(backdrop.a, 0.0f);
    EXPECT_TRUE(same(camera.backgroundColor, backdrop)) << "the room's colour";
    // Every dressed person's meshes are drawn (the twelve bodies at least),
    // and each stands in the picture: his feet above the bottom edge, his
    // head below the crests (whose bottom edge is 433 pixels down).
    EXPECT_GE(picture.scene->renderers().size(), 12u);
    for (std::size_t place = 0; place < 12; ++place) {
        const Vector3 feet = promotion->playerSceneModels[place]->position();
        const Vector3 atFeet = camera.WorldToScreenPoint(feet);
        const Vector3 atHead = camera.WorldToScreenPoint(feet + Vector3(0, 1.85f, 0));
        EXPECT_GT(atFeet.x, 0.0f) << "place " << place;
        EXPECT_LT(atFeet.x, 1280.0f) << "place " << place;
        EXPECT_GT(atFeet.y, 0.0f) << "place " << place;
        EXPECT_LT(720.0f - atHead.y, 720.0f) << "place " << place;
        EXPECT_GT(720.0f - atHead.y, 433.0f) << "place " << place << ": his head over the crests";
    }
    // The level-up's celebrations: the dive has its clip, the rest bounce.
    EXPECT_EQ(GVX::MenuCutSceneStage::CelebrationClip("DolpinDive"), art::FigureClip::Dive);
    for (const char* moveWithoutClip : {"Jump&Punch", "BackFlip", "RoundOff"})
        EXPECT_EQ(GVX::MenuCutSceneStage::CelebrationClip(moveWithoutClip), art::FigureClip::Jog) << moveWithoutClip;

    // The cut-scene gone, the picture is gone with it.
    Object::Destroy(promotion->gameObject());
    frame();
    EXPECT_EQ(GVX::MenuCutSceneStage::Frame(1280, 720, menuCamera).scene, nullptr);
}

TEST_F(MenuPeople, TheLevelledPlayerStandsAloneRightOfHisCardAsAnOutfieldPlayer) {
    GameObject* canvas = overlayCanvas("PlayerLevelUpScene");
    auto* levelUp = cutScene<GVX::PlayerLevelUpScene>("CutscenePrefabs/PlayerLevelUp");
    ASSERT_NE(levelUp, nullptr);
    Transform* root = levelUp->transform()->Find(GVX::PostMatchCutscene::ModelRootPath(0));
    ASSERT_NE(root, nullptr);
    const GVX::Player player(GVX::StaticData::PlayerDataDict[5]);
    ASSERT_TRUE(GVX::MenuCutScenePeople::DressPlayer(root, player, GVX::PlayerLevelUpScene::ShirtNumber));
    ASSERT_NE(body(root), nullptr);
    EXPECT_TRUE(same(shirt(root), SHIRT));
    levelUp->playerSceneModels = {root};

    const GVX::MenuCutSceneStage::Picture picture = GVX::MenuCutSceneStage::Frame(1280, 720, render::Camera{});
    ASSERT_NE(picture.scene, nullptr);
    EXPECT_EQ(picture.canvas, canvas->GetComponent<ui::Canvas>());
    const render::Camera& camera = *picture.scene->cameras().front();
    // Right of the card (its right edge 760 pixels across), his feet on the
    // picture and his head below its top.
    const Vector3 atFeet = camera.WorldToScreenPoint(root->position());
    const Vector3 atHead = camera.WorldToScreenPoint(root->position() + Vector3(0, 1.85f, 0));
    EXPECT_GT(atFeet.x, 760.0f);
    EXPECT_LT(atFeet.x, 1040.0f);
    EXPECT_GT(atFeet.y, 0.0f);
    EXPECT_GT(720.0f - atHead.y, 0.0f);
    // A player with no static record is not dressed.
    GVX::Player stranger;
    stranger.PlayerID = 99;
    stranger.PlayerDataID = 99;
    GameObject* bare = GameObject::Create("PlayerModel NEW");
    EXPECT_FALSE(GVX::MenuCutScenePeople::DressPlayer(bare->transform(), stranger, 2));
    EXPECT_EQ(body(bare->transform()), nullptr);
}

}  // namespace
