/*
 * Builds and dresses one official in steps that share the inherited model state.
 * ApplyPlayerVisuals makes the instance, finds its model root, resolves the references and fills
 * the visual record, while AssignPrefabInstnace does only the root and reference steps for an
 * object that already exists. InitPlayer then works on the body and head material lists: skin, kit
 * and hair each replace entries there, and the finished lists go to the meshes at the end. Kit
 * materials are shared through MatchVisualCache, so officials of one type wear the same material
 * object.
 */
#include "match/models/CreateRefereeModel.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/BoneReferences.h"
#include "match/markers/IKControl.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "match/models/MatchVisualCache.h"
#include "match/kits/SimpleFixtureKitHelper.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/SkinnedMesh.h"
#include "platform/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace GVX {

CreateRefereeModel::CreateRefereeModel(PitchPlayerType type, const PitchModelTemplate::DetailsTemplate& detailsPrefab)
    : PlayerDetailsPrefab(detailsPrefab) {
    // Set in the body because PlayerType belongs to the base class and cannot stand in this
    // initialiser list.
    PlayerType = type;
}

const std::vector<Color>& CreateRefereeModel::ShirtCandidates() {
    // Built once on the first call and returned by reference; FixtureKitSource picks the
    // officials' shirt from this same list, so a change here reaches both.
    static const std::vector<Color> candidates{Color{0, 0, 0, 1}, Color{0, 1, 0.95f, 1}, Color{1, 0, 0.68f, 1},
                                               Color{1, 1, 0, 1}};
    return candidates;
}

Color CreateRefereeModel::ShirtColourForFixture() {
    // A side with no team, or both sides with no fixture, goes on as empty text; there is no
    // separate branch for it.
    std::string home, away;
    if (const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture()) {
        if (fixture->homeTeam) home = fixture->homeTeam->primaryColour;
        if (fixture->awayTeam) away = fixture->awayTeam->primaryColour;
    }
    return ::FixtureKitHelper::FindHighestContrastColor(ME::MatchdayColours::HexToColour(home),
                                                        ME::MatchdayColours::HexToColour(away), ShirtCandidates());
}

void CreateRefereeModel::ApplyPlayerVisuals() {
    GameObject* instance = PitchModelTemplate::Instantiate();
    if (!instance) return;
    // InitReferences takes no argument, so the model root has to be in PlayerModel before it runs.
    PlayerModel = instance->transform()->Find(PitchModelTemplate::MODEL_ROOT);
    InitReferences();
    ME::PlayerVisuals& v = playerVisuals_;
    PitchModelTemplate::FillVisuals(v, *instance, boneReferences, refHeight);
    // Layer indices are checked against the animator's count: with three layers, 1 and 2 are
    // silenced and 6 is skipped.
    if (v.playerAnimator)
        for (int layer : {1, 2, 6})
            if (layer < v.playerAnimator->layerCount()) v.playerAnimator->SetLayerWeight(layer, 0.0f);
    // A parking place only; MatchPlayerModels::place later puts the model at the local origin of
    // the scene's object.
    instance->transform()->SetPosition(Vector3(0.0f, PitchModelTemplate::PARKED_Y, 0.0f));
    if (!PlayerDetailsPrefab) Debug::LogError("CreateRefereeModel: an official needs a details template");
    PitchModelTemplate::AttachDetails(v, *instance, PlayerDetailsPrefab);
    if (v.playerCircle) {
        v.playerCircle->SetColour(Color{0, 1, 1, 1});
        v.playerCircle->SetColliderActive(false);
    }
    if (v.playerIK) {
        // A physio matches neither test and leaves both flags as they were.
        if (PlayerType == PitchPlayerType::REFEREE) v.playerIK->isReferee = true;
        if (PlayerType == PitchPlayerType::LINESMAN) v.playerIK->isLinesman = true;
    }
    if (floodLitStadium) PitchModelTemplate::ShowNightShadow(v);
}

void CreateRefereeModel::AssignPrefabInstnace(GameObject& model) {
    PlayerModel = model.transform()->Find("PlayerPivot/PlayerCenter/PlayerModel NEW");
    InitReferences();
}

void CreateRefereeModel::InitPlayer() {
    KitID = 1;
    // The key counts no beard; the skin paints the clean-shaven one.
    ApplySkinMaterial(refSkinColour, refHairStyle, 0, static_cast<std::int32_t>(PlayerModelData::BeardType::Clean),
                      refHairColour);
    // The four kit colours must be set before CreateModelKit, which reads them when it has to make
    // a new material.
    ShirtColour = ShirtColourForFixture();
    ShortsColour = SocksColour = StripeColour = Color{0, 0, 0, 1};
    CreateModelKit();
    AssignHair();
    // Handed over last, because the kit and hair steps replace entries in these lists; meshes
    // given the lists earlier would not be told of the new entries.
    bodySkinnedMesh->SetSharedMaterials(playerBodyMaterials);
    headSkinnedMesh->SetSharedMaterials(playerHeadMaterials);
}

void CreateRefereeModel::CreateModelKit() {
    // The key holds the type and not the colours. The first linesman makes the material and the
    // second takes it from the cache, so a new ShirtColour has no effect while that entry stays,
    // and a change to the material shows on both.
    const std::int64_t key = PlayerModelData::GetKitDictionaryKey(static_cast<std::int32_t>(PlayerType), 0);
    if (auto it = MatchVisualCache::kitMaterials.find(key); it != MatchVisualCache::kitMaterials.end()) {
        playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = it->second;
        return;
    }
    render::MaterialPtr material = CopyOf(playerBodyMaterials, PlayerModelData::BODY_KIT_INDEX);
    material->SetTexture("_ShirtPattern", nullptr);
    // Both trims take the shirt colour, so they do not stand out from it.
    material->SetColor("_TrimPrimary", ShirtColour);
    material->SetColor("_TrimSecondary", ShirtColour);
    material->SetColor("_ShirtPrimary", ShirtColour);
    material->SetColor("_ShirtSecondary", StripeColour);
    material->SetColor("_ShortsPrimary", ShortsColour);
    material->SetColor("_SocksPrimary", SocksColour);
    material->SetInt("_UseBadges", 0);
    MatchVisualCache::kitMaterials[key] = material;
    playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = material;
}

void CreateRefereeModel::AssignHair() {
    using H = PlayerModelData::HairType;
    // Leaving here also skips the recolouring of the head's hair slot below, as does a hair mesh
    // that fails to load.
    if (refHairStyle == static_cast<std::int32_t>(H::Unknown) || refHairStyle == static_cast<std::int32_t>(H::Bald))
        return;
    auto [a, b] = LoadMeshPair(PlayerModelData::SkinnedMeshResourceType::Hair, refHairStyle, modelHairParent);
    if (!a) return;
    if (const std::shared_ptr<const CharacterPresetsData> presets = StaticData::CharacterPresetData) {
        SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID::Default, a, presets->bodyToHairLinks);
        // The second mesh of the pair is optional; the first is not.
        if (b) SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID::Default, b, presets->bodyToHairLinks);
    }
    const Color colour = PlayerModelData::GetHairColour(refHairColour);
    const std::vector<render::MaterialPtr>& source = a->sharedMaterials();
    // Both copies come from the first mesh's materials, slots 0 and 1, so that mesh must supply
    // the two even when there is no second mesh.
    render::MaterialPtr ma = CopyOf(source, 0), mb = CopyOf(source, 1);
    ma->SetColor("_Hair_Colour", colour);
    mb->SetColor("_Hair_Colour", colour);
    FinishMeshPair(*a, b, {ma}, mb);
    // The head's own hair slot gets the same colour as the hair mesh, so the two match.
    render::MaterialPtr head = CopyOf(playerHeadMaterials, PlayerModelData::HEAD_HAIR_INDEX);
    head->SetColor("_Hair_Colour", colour);
    playerHeadMaterials[PlayerModelData::HEAD_HAIR_INDEX] = head;
}

}  // namespace GVX
