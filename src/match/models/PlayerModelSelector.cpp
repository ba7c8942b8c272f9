/*
 * Turns a placed player template into a dressed one by filling two material lists, for body and
 * head, and hanging hair and beard meshes on its skeleton. InitReferences finds the meshes and
 * bones, fills those lists and then hands control to the subclass's InitPlayer, so the other steps
 * rely on it having run. The lists are the builder's own: replacing a slot does not change what
 * the mesh itself holds. Skin materials go through the cache in MatchVisualCache and so are shared
 * between builders, while hair and beard materials are copied for each model. Pattern and badge
 * textures arrive through callbacks that hold weak references, because they may finish after the
 * builder is gone.
 */
#include "match/models/PlayerModelSelector.h"

#include "app/assets/AddressablesController.h"
#include "app/core/Helpers.h"
#include "app/data/StaticData.h"
#include "match/kits/BoneReferences.h"
#include "match/models/LodGroup.h"
#include "match/models/MatchVisualCache.h"
#include "match/models/SkinnedMesh.h"
#include "match/models/SkinnedMeshBoneReferencer.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace GVX {

namespace {

constexpr float LOD_TRANSITION_HEIGHT = 0.02f;

// Null means "leave the mesh's shape as it is": either there is no preset asset, or the preset is
// unknown, which is logged. The result points into the asset and the local shared_ptr ends here,
// so it relies on StaticData still holding the asset; both callers use it at once and do not keep
// it.
const std::vector<float>* presetValues(CharacterPreset::PresetID preset) {
    const std::shared_ptr<const CharacterPresetsData> presets = StaticData::CharacterPresetData;
    if (!presets) return nullptr;
    try {
        return &presets->GetPreset(static_cast<std::int32_t>(preset)).values;
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace

// self_ is a shared slot holding this builder's address. Background loads keep a weak reference to
// the slot rather than a bare pointer to the builder.
PlayerModelSelector::PlayerModelSelector() : self_(std::make_shared<PlayerModelSelector*>(this)) {}

// Empties the slot before the members are destroyed, so a callback that still holds the slot reads
// null instead of the address of a dead builder.
PlayerModelSelector::~PlayerModelSelector() { *self_ = nullptr; }

void PlayerModelSelector::InitReferences() {
    if (!PlayerModel) {
        Debug::LogError("PlayerModelSelector: no model to dress");
        return;
    }
    // A model without BoneReferences is not rejected below: hair and beards are then loaded with a
    // null root bone.
    boneReferences = PlayerModel->gameObject()->GetComponent<BoneReferences>();
    // One transform takes three roles, so hair and beard meshes become siblings of the body and
    // head meshes.
    playerMesh = modelHairParent = modelBeardParent = PlayerModel->Find("MESH_grp");
    Transform* body = PlayerModel->Find("MESH_grp/Player_Body");
    Transform* head = PlayerModel->Find("MESH_grp/Player_Head");
    bodySkinnedMesh = body ? body->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    headSkinnedMesh = head ? head->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    playerBody = body;
    // Returning here also skips InitPlayer, so the subclass steps do not run with missing meshes.
    if (!playerMesh || !bodySkinnedMesh || !headSkinnedMesh) {
        Debug::LogError("PlayerModelSelector: the model \"" + PlayerModel->gameObject()->name +
                        "\" lacks MESH_grp/Player_Body or MESH_grp/Player_Head");
        return;
    }
    playerBodyMaterials = bodySkinnedMesh->sharedMaterials();
    playerHeadMaterials = headSkinnedMesh->sharedMaterials();
    // The slots the recipes write into exist even on a sparse template.
    playerBodyMaterials.resize(std::max<std::size_t>(playerBodyMaterials.size(), 2));
    // Growing adds null entries: a head with one material gets a null slot 1, which CopyOf later
    // turns into a fresh material. A longer list keeps all its slots.
    playerHeadMaterials.resize(std::max<std::size_t>(playerHeadMaterials.size(), 2));
    // Must come last, as the subclass's steps read the references and material lists set above.
    InitPlayer();
}

// The result is not null: a slot that is out of range or empty gives a new blank material. Copying
// matters because the callers tint the result, and tinting the original would change every mesh
// that shares it.
render::MaterialPtr PlayerModelSelector::CopyOf(const std::vector<render::MaterialPtr>& materials, std::size_t slot) {
    if (slot < materials.size() && materials[slot]) return std::make_shared<render::Material>(*materials[slot]);
    return std::make_shared<render::Material>();
}

// Works in three stages: the type and sub-type give a resource path, the path gives a template,
// and an instance of it is bound to the skeleton. Each failure before the binding returns null,
// which callers take as "no such part".
SkinnedMesh* PlayerModelSelector::LoadSkinnedMeshResource(PlayerModelData::SkinnedMeshResourceType type,
                                                          std::int32_t subType, BoneReferences* bones,
                                                          Transform* parent) {
    using T = PlayerModelData::SkinnedMeshResourceType;
    std::string path;
    switch (type) {
        case T::Extra: path = PlayerModelData::GetExtrasPrefabResourceName(subType); break;
        case T::Beard: path = PlayerModelData::GetBeardPrefabResourceName(subType); break;
        case T::Hair: path = PlayerModelData::GetHairPrefabResourceName(subType); break;
    }
    if (path.empty()) return nullptr;
    GameObject* prefab = prefabLoader ? prefabLoader(path) : PlayerModelData::GetPrefabFromResources(path);
    if (!prefab) return nullptr;
    GameObject* instance = Object::Instantiate(prefab);
    SkinnedMesh* mesh = instance->GetComponentInChildren<SkinnedMesh>(true);
    if (!mesh) {
        Debug::LogError("PlayerModelSelector: the template \"" + path + "\" has no skinned mesh");
        // Removes the unusable instance, which would otherwise stay behind in the scene.
        Object::Destroy(instance);
        return nullptr;
    }
    instance->name = prefab->name;
    Transform* root = nullptr;
    if (bones) {
        switch (type) {
            case T::Extra: root = PlayerModelData::GetExtrasRootBone(*bones, subType); break;
            case T::Beard: root = PlayerModelData::GetBeardRootBone(*bones, subType); break;
            case T::Hair: root = PlayerModelData::GetHairRootBone(*bones, subType); break;
        }
    }
    // The bone list is rebuilt from this model's root bone, so that the part follows this
    // skeleton. A mesh without a referencer keeps the bones it came with and gets just the new
    // root bone.
    if (const auto* referencer = mesh->gameObject()->GetComponent<SkinnedMeshBoneReferencer>())
        mesh->bones = referencer->GenerateBonesArray(root);
    mesh->rootBone = root;
    instance->transform()->SetParent(parent, true);
    return mesh;
}

// The group hangs under the hair parent for beards too. Its name is taken before the mesh is
// renamed: a mesh "X" gives the group "X_LODGroup" and becomes "X_LOD0"; the other way round the
// group would be "X_LOD0_LODGroup".
void PlayerModelSelector::AddLodGroup(SkinnedMesh& second) {
    GameObject* group = GameObject::Create(second.gameObject()->name + "_LODGroup", modelHairParent);
    auto* lod = group->AddComponent<LodGroup>();
    second.gameObject()->name += "_LOD0";
    second.transform()->SetParent(group->transform(), true);
    lod->SetLODs({LodGroup::LOD{LOD_TRANSITION_HEIGHT, {&second}}});
    lod->RecalculateBounds();
}

// If the first load fails, the second is not tried. The second can still fail alone, so callers
// must check it for null even when the first is there.
std::pair<SkinnedMesh*, SkinnedMesh*> PlayerModelSelector::LoadMeshPair(PlayerModelData::SkinnedMeshResourceType type,
                                                                        std::int32_t subType, Transform* parent) {
    SkinnedMesh* a = LoadSkinnedMeshResource(type, subType, boneReferences, parent);
    if (!a) return {nullptr, nullptr};
    SkinnedMesh* b = LoadSkinnedMeshResource(type, subType, boneReferences, parent);
    if (b) b->castShadows = false;
    return {a, b};
}

// The first mesh may take several materials, the second takes exactly one. Without a second mesh
// the first is still finished and no group is made.
void PlayerModelSelector::FinishMeshPair(SkinnedMesh& first, SkinnedMesh* second,
                                         std::vector<render::MaterialPtr> firstMaterials,
                                         render::MaterialPtr secondMaterial) {
    first.SetSharedMaterials(std::move(firstMaterials));
    SetLayerToParent(*first.gameObject());
    if (!second) return;
    second->SetSharedMaterials({std::move(secondMaterial)});
    SetLayerToParent(*second->gameObject());
    AddLodGroup(*second);
}

// An unknown or bald style, or one whose mesh does not load, returns before the head is touched,
// so the head's hair slot keeps its material.
void PlayerModelSelector::CreateModelHair(std::int32_t hairStyle, std::int32_t hairColour) {
    using H = PlayerModelData::HairType;
    if (hairStyle == static_cast<std::int32_t>(H::Unknown) || hairStyle == static_cast<std::int32_t>(H::Bald)) return;
    auto [a, b] = LoadMeshPair(PlayerModelData::SkinnedMeshResourceType::Hair, hairStyle, modelHairParent);
    if (!a) return;
    // The link table lives in the asset, so without the asset the hair stays in its template
    // shape, but it is still coloured.
    if (const std::shared_ptr<const CharacterPresetsData> presets = StaticData::CharacterPresetData) {
        SyncWithBodyBlendshapeLinks(CharPresetID, a, presets->bodyToHairLinks);
        if (b) SyncWithBodyBlendshapeLinks(CharPresetID, b, presets->bodyToHairLinks);
    }
    const bool isLong = hairStyle == static_cast<std::int32_t>(H::Long);
    // Both meshes are dressed from the first one's template materials: slot 0 for the first mesh,
    // slot 1 for the second. The long style also puts an untinted copy of slot 2 on the first
    // mesh.
    const std::vector<render::MaterialPtr>& source = a->sharedMaterials();
    render::MaterialPtr ma = CopyOf(source, 0), mb = CopyOf(source, 1);
    const Color colour = PlayerModelData::GetHairColour(hairColour);
    const Color root = PlayerModelData::GetRootColour(hairColour);
    const PlayerModelData::HairSettings& settings = PlayerModelData::GetHairSettings(hairColour);
    ApplyHairSettings(settings, root, *ma);
    ApplyHairSettings(settings, root, *mb);
    ma->SetColor("_Hair_Colour", colour);
    mb->SetColor("_Hair_Colour", colour);
    if (isLong) FinishMeshPair(*a, b, {ma, CopyOf(source, 2)}, mb);
    else FinishMeshPair(*a, b, {ma}, mb);
    // The head's own hair slot takes the root colour, not the hair colour, to match the roots of
    // the mesh above it. The copy goes into the list in place of the template's material.
    render::MaterialPtr head = CopyOf(playerHeadMaterials, PlayerModelData::HEAD_HAIR_INDEX);
    head->SetColor("_Hair_Colour", root);
    playerHeadMaterials[PlayerModelData::HEAD_HAIR_INDEX] = head;
}

// The test relies on the order of BeardType: values below Stubble are treated as having no mesh,
// so a new type with a mesh must be numbered from Stubble up.
void PlayerModelSelector::CreateModelBeard(std::int32_t facialHairStyle, std::int32_t hairColour) {
    if (facialHairStyle < static_cast<std::int32_t>(PlayerModelData::BeardType::Stubble)) return;
    auto [a, b] = LoadMeshPair(PlayerModelData::SkinnedMeshResourceType::Beard, facialHairStyle, modelBeardParent);
    if (!a) return;
    SetBeardBlendshapes(facialHairStyle, CharPresetID, a);
    if (b) SetBeardBlendshapes(facialHairStyle, CharPresetID, b);
    // Beards are tinted with the root colour, where the hair mesh uses the hair colour, and they
    // get no root shading settings.
    const Color root = PlayerModelData::GetRootColour(hairColour);
    const std::vector<render::MaterialPtr>& source = a->sharedMaterials();
    render::MaterialPtr ma = CopyOf(source, 0), mb = CopyOf(source, 1);
    ma->SetColor("_Hair_Colour", root);
    mb->SetColor("_Hair_Colour", root);
    FinishMeshPair(*a, b, {ma}, mb);
}

void PlayerModelSelector::ApplyHairSettings(const PlayerModelData::HairSettings& settings, const Color& rootColour,
                                            render::Material& material) {
    material.SetFloat("_Root_Darkness", settings.RootDarkness);
    material.SetFloat("_Root_Contrast", settings.RootContrast);
    material.SetFloat("_Root_Offset", settings.RootOffset);
    material.SetFloat("_Root_AO", settings.RootAO);
    material.SetColor("_Root_Colour", rootColour);
}

void PlayerModelSelector::SetBodyBlendshapes(CharacterPreset::PresetID preset, SkinnedMesh* mesh) {
    if (!mesh) return;
    const std::vector<float>* values = presetValues(preset);
    if (!values) return;
    for (std::size_t i = 0; i < values->size(); ++i) mesh->SetBlendShapeWeight(static_cast<int>(i), (*values)[i]);
}

// The link list is indexed by the target's shape and holds the preset's value index. With links
// {5, -1, 2}, shape 0 takes value 5, shape 1 is left alone and shape 2 takes value 2.
void PlayerModelSelector::SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID preset, SkinnedMesh* mesh,
                                                      const CharacterPresetsData::BlendshapeIndexLinks& links) {
    if (!mesh) {
        Debug::LogError("Attempting to sync blendshapes on a null mesh");
        return;
    }
    const std::vector<float>* values = presetValues(preset);
    if (!values) return;
    for (std::size_t i = 0; i < links.values.size(); ++i) {
        const std::int32_t from = links.values[i];
        // A link that is negative or past the preset's end skips that shape, which keeps its
        // current weight.
        if (from < 0 || static_cast<std::size_t>(from) >= values->size()) continue;
        mesh->SetBlendShapeWeight(static_cast<int>(i), (*values)[static_cast<std::size_t>(from)]);
    }
}

void PlayerModelSelector::SetBeardBlendshapes(std::int32_t beardType, CharacterPreset::PresetID preset,
                                              SkinnedMesh* beard) {
    using B = PlayerModelData::BeardType;
    // The numbers are positions in bodyToBeardLinks and must follow the order of that table, which
    // differs from the order of the cases. A goatee uses entry 2, so the table needs at least
    // three entries; with fewer, the beard keeps its template shape.
    int link = -1;
    switch (static_cast<B>(beardType)) {
        case B::Full: link = 0; break;
        case B::Moustache: link = 3; break;
        case B::Goatee: link = 2; break;
        case B::Long: link = 1; break;
        default: return;
    }
    const std::shared_ptr<const CharacterPresetsData> presets = StaticData::CharacterPresetData;
    if (!presets || static_cast<std::size_t>(link) >= presets->bodyToBeardLinks.size()) return;
    SyncWithBodyBlendshapeLinks(preset, beard, presets->bodyToBeardLinks[static_cast<std::size_t>(link)]);
}

// Changes the material in the slot itself instead of a copy, so everything sharing that material
// gets the new boots.
void PlayerModelSelector::SetBootColour(const Color& colour) {
    if (playerBodyMaterials.empty() || !playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX]) return;
    render::Material& kit = *playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX];
    kit.SetColor("_BootPrimary", colour);
    kit.SetColor("_BootSecondary", colour);
    kit.SetColor("_BootTertiary", colour);
}

// Keeps keeper skins apart from outfield ones in the cache. Skin colour 3 gives 33 for
// HOME_GOALKEEPER, 143 for AWAY_GOALKEEPER_1 and 3 for an outfield player. Neighbouring offsets
// can be 10 apart, so skin colours from 0 to 9 do not collide.
std::int32_t PlayerModelSelector::KeeperSkinOffset(PitchPlayerType type) {
    switch (type) {
        case PitchPlayerType::HOME_GOALKEEPER: return 30;
        case PitchPlayerType::AWAY_GOALKEEPER: return 40;
        case PitchPlayerType::HOME_GOALKEEPER_1: return 130;
        case PitchPlayerType::AWAY_GOALKEEPER_1: return 140;
        case PitchPlayerType::HOME_GOALKEEPER_2: return 230;
        case PitchPlayerType::AWAY_GOALKEEPER_2: return 240;
        case PitchPlayerType::HOME_GOALKEEPER_3: return 330;
        case PitchPlayerType::AWAY_GOALKEEPER_3: return 340;
        default: return 0;
    }
}

// On a cache hit no property is written. colourBeardType is not part of the key, so it has an
// effect just when the material is first built. The material is shared by every player with the
// same key, so changing it later for one of them changes them all.
void PlayerModelSelector::ApplySkinMaterial(std::int32_t skinColour, std::int32_t hairType, std::int32_t keyBeardType,
                                            std::int32_t colourBeardType, std::int32_t hairColour) {
    const std::int32_t skinKey = skinColour + KeeperSkinOffset(PlayerType);
    const std::int64_t key = PlayerModelData::GetSkinDictionaryKey(skinKey, hairType, keyBeardType, hairColour);
    render::MaterialPtr skin;
    if (auto it = MatchVisualCache::skinMaterials.find(key); it != MatchVisualCache::skinMaterials.end()) {
        skin = it->second;
    } else {
        skin = CopyOf(playerBodyMaterials, PlayerModelData::BODY_SKIN_INDEX);
        // The colour lookups take the plain skinColour; the keeper offset serves the key alone.
        skin->SetColor("_SkinColour", PlayerModelData::GetSkinColour(skinColour));
        skin->SetFloat("_TintPower", PlayerModelData::GetSkinPower(skinColour));
        skin->SetColor("_HairColour", PlayerModelData::GetSkinHairColour(hairColour, hairType));
        skin->SetColor("_BeardColour", PlayerModelData::GetSkinBeardColour(hairColour, colourBeardType));
        skin->SetFloat("_HairAlpha", PlayerModelData::GetHairAlpha(hairType));
        MatchVisualCache::skinMaterials[key] = skin;
    }
    playerBodyMaterials[PlayerModelData::BODY_SKIN_INDEX] = skin;
    playerHeadMaterials[PlayerModelData::HEAD_SKIN_INDEX] = skin;
}

void PlayerModelSelector::ReadKitColours(const CosmeticKitData& kit) {
    const CosmeticKitMetaData& m = kit.MetaData;
    ShirtColour = Helpers::HexToColour(m.shirtColour);
    ShortsColour = Helpers::HexToColour(m.shortsColour);
    SocksColour = Helpers::HexToColour(m.socksColour);
    // Stripe and trim are optional in the record. When one is absent, the fields keep their
    // earlier values. One trim value fills three fields, which SetKitColours spreads over both
    // trim properties and the shirt's third colour.
    if (m.stripeColour) StripeColour = Helpers::HexToColour(*m.stripeColour);
    if (m.trimColour) TrimColour = TrimPrimaryColour = TrimSecondaryColour = Helpers::HexToColour(*m.trimColour);
}

void PlayerModelSelector::SetKitColours(render::Material& material) const {
    material.SetColor("_TrimPrimary", TrimPrimaryColour);
    material.SetColor("_TrimSecondary", TrimSecondaryColour);
    material.SetColor("_ShirtPrimary", ShirtColour);
    material.SetColor("_ShirtSecondary", StripeColour);
    material.SetColor("_ShirtTertiary", TrimColour);
    material.SetColor("_ShortsPrimary", ShortsColour);
    material.SetColor("_SocksPrimary", SocksColour);
}

// The callback owns neither the material nor the builder. If the material has been released, the
// texture is not applied to it; if the builder is gone, the material is still updated but
// kitTexture is not.
void PlayerModelSelector::LoadAddressablesKitTexture(const render::MaterialPtr& kitMaterial,
                                                     const std::string& textureName, Transform* playerModelInstance) {
    std::weak_ptr<PlayerModelSelector*> self = self_;
    std::weak_ptr<render::Material> material = kitMaterial;
    TextureDone done = [self, material](render::TexturePtr texture) {
        if (const auto m = material.lock()) m->SetTexture("_ShirtPattern", texture);
        if (const auto s = self.lock(); s && *s) (*s)->kitTexture = texture;
    };
    // A loader installed by the host takes precedence over the addressables controller. With
    // neither, the callback does not run and the material keeps its current pattern.
    if (kitTextureLoader) {
        kitTextureLoader(textureName, playerModelInstance, std::move(done));
    } else if (AddressablesController* addressables = AddressablesController::Instance.get()) {
        addressables->GetKitTexture(textureName, playerModelInstance, std::move(done));
    } else {
        Debug::LogError("PlayerModelSelector: no addressables controller for the kit pattern \"" + textureName + "\"");
    }
}

void PlayerModelSelector::LoadAddressablesKitBadge(const render::MaterialPtr& kitMaterial, std::int32_t badgeID) {
    std::weak_ptr<render::Material> material = kitMaterial;
    TextureDone done = [material](render::TexturePtr texture) {
        // A failed load leaves the badge already on the material, whereas an empty pattern texture
        // is passed on and replaces the old one.
        if (!texture) return;
        if (const auto m = material.lock()) m->SetTexture("_Badge", texture);
    };
    if (badgeLoader) {
        badgeLoader(badgeID, std::move(done));
    } else if (AddressablesController* addressables = AddressablesController::Instance.get()) {
        addressables->GetUsersSavedBadgeAsTexture(badgeID, std::move(done));
    } else {
        Debug::LogError("PlayerModelSelector: no addressables controller for the badge " + std::to_string(badgeID));
    }
}

// Does nothing by default. FinishMeshPair calls it for each mesh of a pair, and for the second one
// before it moves into its group.
void PlayerModelSelector::SetLayerToParent(GameObject&) {}

// The empty default sends GetEthnicity straight to the skin colour; a subclass that knows the
// nationality overrides it.
std::string PlayerModelSelector::GetPlayerNationality(std::int32_t) { return ""; }

// The nationality lists come first and the skin colour decides when neither matches. "Iraqi" is
// not in the first list but is in the second, so it gives Arab whatever the skin colour. The
// search is case-sensitive and also accepts part of an entry.
PlayerModelData::PlayerEthnicity PlayerModelSelector::GetEthnicity(std::int32_t skinColour,
                                                                   std::string_view nationality) {
    using E = PlayerModelData::PlayerEthnicity;
    using S = PlayerModelData::SkinColour;
    // Each list is asked whether it contains the nationality text.
    static constexpr std::string_view asian =
        "Japanese,Korean,Chinese,Uzbekistani,Philippines,North Korean,Hong Konger,Thai,Indonesian,Kazakhstani,Kyrgyzstan";
    static constexpr std::string_view arab = "Qatari,Iraqi,Libyan,Bahraini,Saudi Arabian";
    // An empty text stands in every text; a player without a nationality
    // goes by his skin colour.
    if (!nationality.empty()) {
        if (asian.find(nationality) != std::string_view::npos) return E::Asian;
        if (arab.find(nationality) != std::string_view::npos) return E::Arab;
    }
    switch (static_cast<S>(skinColour)) {
        case S::Brown: return E::Brown;
        case S::Black: return E::Black;
        case S::Olive: return E::Latin;
        case S::DarkBrown: return E::DarkBrown;
        // Also catches skin colour numbers outside the enum, so there is a result for every input.
        default: return E::White;
    }
}

}  // namespace GVX
