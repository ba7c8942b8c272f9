// The project's own pitch player: the builders find in it everything they
// dress (the model root, the body and head meshes, the bones), a footballer
// built on it wears his side's kit in the body's kit slot and his skin in
// its skin slot, its animator has no clips (so the engine's contact-delay
// table stays empty), and the loader gives no part template for a path the
// data folder lacks.
#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/kits/BoneReferences.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/CreateMatchPlayerModel.h"
#include "match/models/MatchVisualCache.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

namespace {

using T = GVX::PlayerModelSelector::PitchPlayerType;

struct BuiltInPlayer : testsupport::ManualFrames {
    ME::Ref<ME::MatchdayFixtureRecord> fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
    BuiltInPlayer() {
        GVX::PlayerModelSelector::prefabLoader = BuiltInPitchPlayer::Loader();
        MatchVisualCache::ResetCache();
        fixture->homeTeam = ME::makeRef<ME::MatchdayTeam>(1);
        fixture->awayTeam = ME::makeRef<ME::MatchdayTeam>(2);
        fixture->homeTeam->primaryColour = "FF0000";
        fixture->awayTeam->primaryColour = "0000FF";
        fixture->homeTeam->kit.KitID = 31;
        ME::MatchdayContext::instance().SetFixture(fixture);
        GVX::CosmeticKitData kit;
        kit.ImageReference = 31;
        kit.MetaData.style = "noStripes";
        kit.MetaData.shirtColour = "00FF00";
        kit.MetaData.shortsColour = "FFFFFF";
        kit.MetaData.socksColour = "00FF00";
        GVX::StaticData::MetaDataCosmeticKitData = {kit};
    }
    ~BuiltInPlayer() override {
        GVX::PlayerModelSelector::prefabLoader = nullptr;
        GVX::StaticData::MetaDataCosmeticKitData.clear();
        ME::MatchdayContext::instance().ResetData();
        MatchVisualCache::ResetCache();
    }
};

TEST_F(BuiltInPlayer, TheTemplateHoldsWhatTheBuildersDress) {
    GameObject* t = BuiltInPitchPlayer::Template();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(BuiltInPitchPlayer::Template(), t);
    EXPECT_EQ(GVX::PlayerModelSelector::prefabLoader(PitchModelTemplate::RESOURCE), t);
    Transform* root = t->transform()->Find(PitchModelTemplate::MODEL_ROOT);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->gameObject()->GetComponent<Animator>(), nullptr);
    const auto* bones = root->gameObject()->GetComponent<GVX::BoneReferences>();
    ASSERT_NE(bones, nullptr);
    for (Transform* b : {bones->head, bones->jaw, bones->neck, bones->spine, bones->spine2, bones->rightHand,
                         bones->leftHand})
        EXPECT_NE(b, nullptr);
    Transform* body = root->Find("MESH_grp/Player_Body");
    ASSERT_NE(body, nullptr);
    const SkinnedMesh* mesh = body->gameObject()->GetComponent<SkinnedMesh>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->renderer().sharedMesh->subMeshCount(), 2);
    EXPECT_FALSE(mesh->renderer().sharedMesh->GetTriangles(0).empty());
    EXPECT_FALSE(mesh->renderer().sharedMesh->GetTriangles(1).empty());
    EXPECT_EQ(mesh->sharedMaterials().size(), 2u);
    EXPECT_NE(root->Find("MESH_grp/Player_Head"), nullptr);
    EXPECT_TRUE(BuiltInPitchPlayer::IsBuiltIn(*t));
    // A part the data folder has no file for: none, and nothing logged.
    LogLines log(Debug::Level::Error);
    EXPECT_EQ(GVX::PlayerModelSelector::prefabLoader("ModularPlayer2/Hair/NoSuchHair"), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BuiltInPlayer, AFootballerOnItWearsHisKitAndSkinInTheirSlots) {
    GVX::PlayerData data;
    data.Surname = "Hale";
    data.Height = 180;
    data.Position = 1 << 6;
    GVX::CreateMatchPlayerModel builder(data, {}, 0, T::HOME_PLAYER, 7, nullptr);
    builder.ApplyPlayerVisuals();
    GameObject* model = builder.PlayerVisuals().playerObject;
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(BuiltInPitchPlayer::IsBuiltIn(*model));
    const SkinnedMesh* body =
        model->transform()->Find(std::string(PitchModelTemplate::MODEL_ROOT) + "/MESH_grp/Player_Body")
            ->gameObject()
            ->GetComponent<SkinnedMesh>();
    ASSERT_NE(body, nullptr);
    // The instance's bones, not the template's.
    ASSERT_FALSE(body->bones.empty());
    EXPECT_EQ(body->bones.front()->root(), model->transform());
    const render::MaterialPtr& kit = body->sharedMaterials().at(0);
    const Color shirt = kit->GetColor("_ShirtPrimary");
    EXPECT_FLOAT_EQ(shirt.g, 1.0f);
    EXPECT_FLOAT_EQ(shirt.r, 0.0f);
    EXPECT_TRUE(body->sharedMaterials().at(1)->HasProperty("_SkinColour"));
    // No clips: nothing for the engine's contact delays.
    const Animator* animator = builder.PlayerVisuals().playerAnimator;
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller(), nullptr);
}

}  // namespace
