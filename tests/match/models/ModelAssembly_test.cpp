// The modular model assembly shared by every builder: bone paths, hair and
// beard meshes with their shadowless level-of-detail copies, face presets,
// the skin recipe's cache, the kit pattern and badge loads, the jaw.
#include "support/ManualFrames.h"
#include "support/LogCapture.h"
#include "support/ModularPlayerTemplates.h"
#include "match/models/LodGroup.h"
#include "match/models/PlayerModelSelector.h"

#include <gtest/gtest.h>

namespace {

using GVX::PlayerModelData;
using GVX::PlayerModelSelector;
using Ethnicity = PlayerModelData::PlayerEthnicity;

// A builder that dresses with the shared steps only: skin, face, hair and beard.
class PlainBuilder : public PlayerModelSelector {
public:
    PlainBuilder(int skin, int hairStyle, int beard, int hairColour, PitchPlayerType type)
        : skin_(skin), hair_(hairStyle), beard_(beard), hairColour_(hairColour) {
        PlayerType = type;
    }
    void Dress(GameObject& instance) {
        PlayerModel = instance.transform()->Find("PlayerPivot/Player/Vexo24_Player");
        InitReferences();
    }
    void InitPlayer() override {
        ApplySkinMaterial(skin_, hair_, beard_, beard_, hairColour_);
        SetBodyBlendshapes(CharPresetID, headSkinnedMesh);
        AssignHair();
        bodySkinnedMesh->SetSharedMaterials(playerBodyMaterials);
        headSkinnedMesh->SetSharedMaterials(playerHeadMaterials);
    }
    void AssignHair() override {
        CreateModelHair(hair_, hairColour_);
        CreateModelBeard(beard_, hairColour_);
    }
    void ApplyPlayerVisuals() override {}
    void CreateModelKit() override {}

private:
    int skin_, hair_, beard_, hairColour_;
};

struct Assembly : testsupport::ManualFrames {
    testsupport::ModularPlayerTemplates templates;

    GameObject* dress(PlainBuilder& builder) {
        GameObject* instance = templates.player();
        builder.Dress(*instance);
        return instance;
    }
    static Transform* meshGroup(GameObject* instance) {
        return instance->transform()->Find("PlayerPivot/Player/Vexo24_Player/MESH_grp");
    }
    static SkinnedMesh* part(GameObject* instance, const std::string& path) {
        Transform* t = meshGroup(instance)->Find(path);
        return t ? t->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    }
};

TEST(BoneReferencer, PathsLeadDownFromTheRootBone) {
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < 3; ++i) GameObject::Create("c" + std::to_string(i), root->transform());
    Transform* c2 = root->transform()->GetChild(2);
    GameObject* c20 = GameObject::Create("c20", c2);
    SkinnedMeshBoneReferencer referencer;
    referencer.bones = {{{2, 0, -1, 5}}, {{}}, {{1}}, {{7}}};
    const std::vector<Transform*> bones = referencer.GenerateBonesArray(root->transform());
    ASSERT_EQ(bones.size(), 4u);
    EXPECT_EQ(bones[0], c20->transform());
    EXPECT_EQ(bones[1], root->transform());
    EXPECT_EQ(bones[2], root->transform()->GetChild(1));
    EXPECT_EQ(bones[3], nullptr);  // the skeleton has no such child
    EXPECT_EQ(referencer.PrintValues(), "[2, 0, -1, 5]\n[]\n[1]\n[7]\n");
    Object::Destroy(root);
}

// Hair: none for Unknown and Bald; Shaved has no mesh and leaves the head's
// hair colour; Long has two materials on its first mesh. The second copy
// casts no shadow and sits alone in a group culled below 2% of the screen.
TEST_F(Assembly, HairMeshesTheirCopiesAndTheHeadsRootColour) {
    struct Case {
        int style;
        const char* mesh;  // the template's name, empty for none
        std::size_t firstMaterials;
    };
    for (const Case& c : {Case{0, "", 0}, Case{4, "", 0}, Case{9, "", 0}, Case{2, "Hair_M_Long", 2},
                          Case{1, "Hair_M_VSTCS", 1}, Case{7, "Hair_M_HTSS", 1}}) {
        SCOPED_TRACE(c.style);
        PlainBuilder builder(1, c.style, 1, 3, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
        GameObject* instance = dress(builder);
        const Color headHair = part(instance, "Player_Head")->sharedMaterials()[0]->GetColor("_Hair_Colour");
        if (!*c.mesh) {
            EXPECT_EQ(meshGroup(instance)->childCount(), 2);
            EXPECT_EQ(headHair, (Color{0.5f, 0.5f, 0.5f, 1}));
            continue;
        }
        const std::string name = c.mesh;
        SkinnedMesh* first = part(instance, name);
        SkinnedMesh* second = part(instance, name + "_LODGroup/" + name + "_LOD0");
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(first->castShadows);
        EXPECT_FALSE(second->castShadows);
        EXPECT_EQ(first->sharedMaterials().size(), c.firstMaterials);
        ASSERT_EQ(second->sharedMaterials().size(), 1u);
        EXPECT_EQ(second->sharedMaterials()[0]->name, name + "_1");
        EXPECT_EQ(first->sharedMaterials()[0]->GetColor("_Hair_Colour"), PlayerModelData::GetHairColour(3));
        EXPECT_EQ(first->sharedMaterials()[0]->GetColor("_Root_Colour"), PlayerModelData::GetRootColour(3));
        EXPECT_FLOAT_EQ(first->sharedMaterials()[0]->GetFloat("_Root_Contrast"), 1.92f);
        EXPECT_EQ(headHair, PlayerModelData::GetRootColour(3));
        // Bound from the neck: the empty path is the neck, [0] the head.
        Transform* neck = instance->transform()->Find("PlayerPivot/Player/Vexo24_Player/Hips/Spine/Spine2/Neck");
        EXPECT_EQ(first->rootBone, neck);
        ASSERT_EQ(first->bones.size(), 2u);
        EXPECT_EQ(first->bones[1], neck->GetChild(0));
        const LodGroup* group = second->transform()->parent()->gameObject()->GetComponent<LodGroup>();
        ASSERT_TRUE(group);
        ASSERT_EQ(group->lodCount(), 1);
        EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.02f);
        EXPECT_EQ(group->GetLODs()[0].renderers, std::vector<SkinnedMesh*>{second});
        Object::Destroy(instance);
    }
}

// Beards: none below Stubble, Stubble has no mesh; a full beard's two
// meshes follow the face preset through the full beard's link table.
TEST_F(Assembly, BeardsFollowTheFacePresetThroughTheirLinks) {
    templates.InstallPresets();
    for (int beard : {0, 1, 2}) {
        PlainBuilder builder(1, 4, beard, 2, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
        GameObject* instance = dress(builder);
        EXPECT_EQ(meshGroup(instance)->childCount(), 2) << beard;
        Object::Destroy(instance);
    }
    PlainBuilder builder(1, 4, 4, 2, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
    builder.CharPresetID = CharacterPreset::PresetID::Broad;
    GameObject* instance = dress(builder);
    SkinnedMesh* a = part(instance, "Beard_Short");
    SkinnedMesh* b = part(instance, "Beard_Short_LODGroup/Beard_Short_LOD0");
    ASSERT_TRUE(a && b);
    // Moustache: link entry 3 = [4, 5] of preset 2.
    for (SkinnedMesh* m : {a, b}) {
        EXPECT_FLOAT_EQ(m->GetBlendShapeWeight(0), 204.0f);
        EXPECT_FLOAT_EQ(m->GetBlendShapeWeight(1), 205.0f);
    }
    EXPECT_EQ(a->sharedMaterials()[0]->GetColor("_Hair_Colour"), PlayerModelData::GetRootColour(2));
    // The head takes the whole preset; the beard leaves its hair colour.
    EXPECT_FLOAT_EQ(part(instance, "Player_Head")->GetBlendShapeWeight(39), 239.0f);
    EXPECT_EQ(part(instance, "Player_Head")->sharedMaterials()[0]->GetColor("_Hair_Colour"),
              (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Assembly, FacePresetsNeedTheAssetAndAMesh) {
    PlainBuilder builder(1, 1, 1, 2, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
    GameObject* instance = dress(builder);
    EXPECT_FLOAT_EQ(part(instance, "Player_Head")->GetBlendShapeWeight(3), 0.0f);
    LogLines log(Debug::Level::Error);
    PlayerModelSelector::SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID::Default, nullptr, {{1}});
    EXPECT_TRUE(log.mentions("Attempting to sync blendshapes on a null mesh"));
}

// One skin material per appearance key: outfield players with the same
// codes share it, a keeper (offset 30 or 40) gets his own, and the colours
// come from the player's own codes.
TEST_F(Assembly, SkinMaterialsAreSharedByKey) {
    using T = PlayerModelSelector::PitchPlayerType;
    PlainBuilder a(2, 1, 1, 2, T::HOME_PLAYER), b(2, 1, 1, 2, T::AWAY_PLAYER), keeper(2, 1, 1, 2, T::HOME_GOALKEEPER),
        other(3, 1, 1, 2, T::HOME_PLAYER);
    const GameObject* ia = dress(a);
    const GameObject* ib = dress(b);
    const GameObject* ik = dress(keeper);
    const GameObject* io = dress(other);
    auto skinOf = [](const GameObject* i) {
        return part(const_cast<GameObject*>(i), "Player_Body")->sharedMaterials()[1];
    };
    EXPECT_EQ(skinOf(ia), skinOf(ib));
    EXPECT_EQ(part(const_cast<GameObject*>(ia), "Player_Head")->sharedMaterials()[1], skinOf(ia));
    EXPECT_NE(skinOf(ik), skinOf(ia));
    EXPECT_NE(skinOf(io), skinOf(ia));
    EXPECT_EQ(MatchVisualCache::skinMaterials.count(PlayerModelData::GetSkinDictionaryKey(32, 1, 1, 2)), 1u);
    EXPECT_EQ(skinOf(ik)->GetColor("_SkinColour"), PlayerModelData::GetSkinColour(2));
    EXPECT_FLOAT_EQ(skinOf(ik)->GetFloat("_TintPower"), PlayerModelData::GetSkinPower(2));
    EXPECT_EQ(skinOf(ik)->name, "TemplateSkin");  // a copy of the template's skin
    EXPECT_NE(skinOf(ik), templates.player()->transform()->Find("PlayerPivot/Player/Vexo24_Player/MESH_grp/Player_Body")
                               ->gameObject()->GetComponent<SkinnedMesh>()->sharedMaterials()[1]);
}

// The pattern and badge arrive later: a texture becomes the pattern (none
// clears it), even after the builder is gone; a badge load that fails
// leaves the badge.
TEST_F(Assembly, PatternAndBadgeLoadsWriteIntoTheMaterialTheyWereGiven) {
    std::vector<PlayerModelSelector::TextureDone> pending;
    PlayerModelSelector::kitTextureLoader = [&](const std::string&, Transform*, PlayerModelSelector::TextureDone d) {
        pending.push_back(std::move(d));
    };
    PlayerModelSelector::badgeLoader = [&](std::int32_t, PlayerModelSelector::TextureDone d) {
        pending.push_back(std::move(d));
    };
    auto material = std::make_shared<render::Material>("Kit");
    auto old = std::make_shared<render::Texture>(1, 1);
    material->SetTexture("_ShirtPattern", old);
    material->SetTexture("_Badge", old);
    auto texture = std::make_shared<render::Texture>(2, 2);
    {
        auto builder = std::make_unique<PlainBuilder>(1, 1, 1, 1, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
        builder->LoadAddressablesKitTexture(material, "hoops", nullptr);
        ASSERT_EQ(pending.size(), 1u);
        pending[0](texture);
        EXPECT_EQ(builder->kitTexture, texture);
        EXPECT_EQ(material->GetTexture("_ShirtPattern"), texture);
        builder->LoadAddressablesKitTexture(material, "unknown", nullptr);
        builder->LoadAddressablesKitBadge(material, 7);
    }
    pending[1](nullptr);
    EXPECT_EQ(material->GetTexture("_ShirtPattern"), nullptr);
    pending[2](nullptr);
    EXPECT_EQ(material->GetTexture("_Badge"), old);
    pending[2](texture);
    EXPECT_EQ(material->GetTexture("_Badge"), texture);
}

TEST_F(Assembly, BootsTakeOneColourAndTheJawIsCorrectedAtTheFramesEnd) {
    PlainBuilder builder(1, 1, 1, 2, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
    GameObject* instance = dress(builder);
    builder.SetBootColour(Color{0, 1, 0, 1});
    for (const char* p : {"_BootPrimary", "_BootSecondary", "_BootTertiary"})
        EXPECT_EQ(builder.playerBodyMaterials[0]->GetColor(p), (Color{0, 1, 0, 1}));
    GVX::BoneReferences* bones = builder.boneReferences;
    ASSERT_TRUE(bones);
    bones->CorrectJaw();
    Animator* animator = bones->GetComponent<Animator>();
    EXPECT_TRUE(animator->enabled());
    frame();
    EXPECT_FALSE(animator->enabled());
    const Vector3 up = bones->jaw->localRotation() * Vector3::up();
    const Vector3 want = Quaternion::Euler(0.001f, 0.0f, -2.05f) * Vector3::up();
    EXPECT_NEAR(up.x, want.x, 1e-5f);
    EXPECT_NEAR(up.y, want.y, 1e-5f);
    EXPECT_GT(std::abs(up.x), 0.03f);  // turned, not left as it was
    (void)instance;
}

TEST_F(Assembly, AModelWithoutTheTemplatesMeshesIsLoggedAndLeft) {
    LogLines log(Debug::Level::Error);
    GameObject* bare = GameObject::Create("Bare");
    GameObject::Create("Vexo24_Player", GameObject::Create("Player", GameObject::Create("PlayerPivot", bare->transform())->transform())->transform());
    PlainBuilder builder(1, 1, 1, 2, PlayerModelSelector::PitchPlayerType::HOME_PLAYER);
    builder.Dress(*bare);
    EXPECT_TRUE(log.mentions("lacks MESH_grp/Player_Body"));
    EXPECT_TRUE(MatchVisualCache::skinMaterials.empty());
}

// Asian and Arab nationalities by the lists (a nationality that stands
// inside a list entry counts), then the skin colour; a player without a
// nationality goes by his skin colour.
TEST(PlayerModelSelector, EthnicityFromNationalityThenSkin) {
    struct Case {
        int skin;
        const char* nationality;
        Ethnicity expected;
    };
    for (const Case& c : {Case{3, "Japanese", Ethnicity::Asian}, Case{1, "Korean", Ethnicity::Asian},
                          Case{1, "Hong Konger", Ethnicity::Asian}, Case{2, "Saudi Arabian", Ethnicity::Arab},
                          Case{1, "Arabian", Ethnicity::Arab}, Case{2, "English", Ethnicity::Brown},
                          Case{3, "French", Ethnicity::Black}, Case{4, "Spanish", Ethnicity::Latin},
                          Case{5, "Dutch", Ethnicity::DarkBrown}, Case{6, "Irish", Ethnicity::White},
                          Case{0, "Welsh", Ethnicity::White}, Case{3, "", Ethnicity::Black}}) {
        SCOPED_TRACE(c.nationality);
        EXPECT_EQ(GVX::PlayerModelSelector::GetEthnicity(c.skin, c.nationality), c.expected);
    }
}

}  // namespace
