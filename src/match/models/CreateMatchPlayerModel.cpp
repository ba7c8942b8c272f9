/*
 * Makes a match player from the pitch model template and dresses him. The constructor only stores
 * its inputs; ApplyPlayerVisuals creates the instance, scales it, fills the visuals record and
 * sets up the circle, keeper flags and idle clip. InitPlayer then relies on the body and head
 * parts being found, and settles skin, kit, hair and materials. Colours given to the constructor
 * set ForceKitColours, which keeps the club kit's colours and the shared material cache out of the
 * way.
 */
#include "match/models/CreateMatchPlayerModel.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/BoneReferences.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/markers/ForcePlayerToBeKeeper.h"
#include "match/markers/IKControl.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "match/models/MatchVisualCache.h"
#include "match/kits/SimpleFixtureKitHelper.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/SkinnedMesh.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace GVX {

namespace {

// Gives null when there is no fixture or that side is missing. The fixture keeps ownership of the
// team, so callers use the pointer at once and do not store it.
const ME::MatchdayTeam* fixtureTeam(bool home) {
    const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    if (!fixture) return nullptr;
    return home ? fixture->homeTeam.get() : fixture->awayTeam.get();
}

}  // namespace

CreateMatchPlayerModel::CreateMatchPlayerModel(const GVX::PlayerData& playerData, const PitchModelTemplate::DetailsTemplate& detailsPrefab,
                                               int teamID, PitchPlayerType type, int shirtNumber,
                                               KitTextCreator* creator, const AdditionalCharacterData* additionalData)
    : PlayerData(playerData), PlayerDetailsPrefab(detailsPrefab), TeamID(teamID) {
    PlayerType = type;
    PlayerNum = shirtNumber;
    kitTextCreator = creator;
    // Handed-in colours replace those of a club kit. The flag set at the end is what stops
    // InitPlayer from reading over them and CreateModelKit from altering them for a keeper.
    if (additionalData) {
        CharPresetID = additionalData->ethnicity;
        ShirtColour = additionalData->shirtPrimaryColour;
        StripeColour = additionalData->shirtSecondaryColour;
        ShortsColour = additionalData->shortsColour;
        SocksColour = additionalData->socksColour;
        TrimPrimaryColour = additionalData->trimPrimaryColour;
        TrimSecondaryColour = additionalData->trimSecondaryColour;
        TeamID = -1;
        ForceKitColours = true;
    }
}

float CreateMatchPlayerModel::ScaleForHeight(std::int32_t heightCm) {
    // Turns centimetres into a scale on a base of 1.8 m: 180 gives 1.0 and 170 gives about 0.944.
    // Heights outside 1.626 to 2.04 m are held at the limits, so 150 gives about 0.903 and 210
    // about 1.133, and a height of 0 gives the lower limit too.
    return std::clamp(static_cast<float>(heightCm) / 100.0f, 1.626f, 2.04f) / 1.8f;
}

// Shares the range 0 to 1 equally between the n clips and "no change", which has the last part.
// With three clips the step is 0.25: 0.3 is not below 0.25 but is below 0.5, so clip 1 is picked,
// while 0.8 is past 0.75 and gives -1. With no clips the result is -1 for any r.
int CreateMatchPlayerModel::PickIdle(float r, std::size_t n) {
    const float step = 1.0f / static_cast<float>(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        if (r < static_cast<float>(i + 1) * step) return static_cast<int>(i);
    return -1;
}

Color CreateMatchPlayerModel::CircleColour(PitchPlayerType type) {
    const bool home = type == PitchPlayerType::HOME_GOALKEEPER || type == PitchPlayerType::HOME_PLAYER;
    const bool away = type == PitchPlayerType::AWAY_GOALKEEPER || type == PitchPlayerType::AWAY_PLAYER;
    const ME::MatchdayTeam* team = home || away ? fixtureTeam(home) : nullptr;
    // Types that belong to neither side, and sides without a team, get half-transparent black.
    if (!team) return Color{0, 0, 0, 0.5f};
    const Color c = ME::MatchdayColours::HexToColour(team->primaryColour);
    // Half the team's brightness at half opacity: a red of 1, 0, 0 becomes 0.5, 0, 0 with alpha
    // 0.5.
    return Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 0.5f};
}

void CreateMatchPlayerModel::ApplyPlayerVisuals() {
    GameObject* instance = PitchModelTemplate::Instantiate();
    // Without an instance nothing is set up, and the visuals record stays as it was.
    if (!instance) return;
    PlayerModel = instance->transform()->Find(PitchModelTemplate::MODEL_ROOT);
    // The scale goes on the first child, so the instance root that is positioned below keeps its
    // own scale.
    if (Transform* first = instance->transform()->GetChild(0)) {
        const float s = ScaleForHeight(PlayerData.Height);
        first->SetLocalScale(Vector3(s, s, s));
    }
    InitReferences();
    ME::PlayerVisuals& v = playerVisuals_;
    // Comes after InitReferences because it is given boneReferences. The height passed here is the
    // plain one in metres, without the limits of ScaleForHeight: 215 cm is passed as 2.15.
    PitchModelTemplate::FillVisuals(v, *instance, boneReferences, static_cast<float>(PlayerData.Height) / 100.0f);
    instance->transform()->SetPosition(Vector3(0.0f, PitchModelTemplate::PARKED_Y, 0.0f));
    // Must run before the circle is used below; a model that ends up without a circle just skips
    // the name and colour.
    PitchModelTemplate::AttachDetails(v, *instance, PlayerDetailsPrefab);
    if (v.playerCircle) {
        v.playerCircle->SetName(PlayerData.Surname);
        v.playerCircle->SetColour(CircleColour(PlayerType));
    }
    if (PlayerType == PitchPlayerType::HOME_GOALKEEPER || PlayerType == PitchPlayerType::AWAY_GOALKEEPER) {
        if (v.playerAnimator) {
            auto* keeper = v.playerAnimator->gameObject()->AddComponent<ForcePlayerToBeKeeper>();
            keeper->anim = v.playerAnimator;
            // The parameter is set only where the animator has it, since a model may come without
            // a controller that defines it.
            if (v.playerAnimator->HasParameter(ForcePlayerToBeKeeper::KEEPER_PARAMETER))
                v.playerAnimator->SetBool(ForcePlayerToBeKeeper::KEEPER_PARAMETER, true);
        }
        // Outside the animator check, so the IK learns that this is a keeper even on a model
        // without an animator.
        if (v.playerIK) v.playerIK->isGoalkeeper = true;
    }
    if (floodLitStadium) PitchModelTemplate::ShowNightShadow(v);
    if ((PlayerType == PitchPlayerType::HOME_PLAYER || PlayerType == PitchPlayerType::AWAY_PLAYER) &&
        !playerIdleAnimations.empty() && v.animatorOverrides) {
        // Visual variety only: the platform's own generator, never the engine's.
        float r = Random::value();
        // PickIdle expects r below 1. An exact 1 would always fall in the "no change" part, so it
        // is moved to 0, the start of the first clip's share.
        if (r >= 1.0f) r = 0.0f;
        const int pick = PickIdle(r, playerIdleAnimations.size());
        // A pick of -1 leaves the model's own idle clip in place.
        if (pick >= 0) {
            v.animatorOverrides->Set("Idle", playerIdleAnimations[static_cast<std::size_t>(pick)]);
            v.playerAnimator->SetOverrideController(v.animatorOverrides);
        }
    }
}

void CreateMatchPlayerModel::InitPlayer() {
    ApplySkinMaterial(PlayerData.SkinColour, PlayerData.HairStyle, PlayerData.FacialHair, PlayerData.FacialHair,
                      PlayerData.HairColour);
    // Every TeamID but 0 reads the away side, including the -1 set for handed-in colours. If no
    // team is found, KitID and BadgeID keep their values.
    if (const ME::MatchdayTeam* team = fixtureTeam(TeamID == 0)) {
        KitID = team->kit.KitID;
        BadgeID = team->badgeID;
    }
    PlayerPos = PlayerData.Position;
    // Emptied first so that a kit without a record ends up with no pattern instead of an earlier
    // one.
    kitData.reset();
    if (const CosmeticKitData* kit = StaticData::GetCosmeticKitDataByID(KitID)) {
        kitData = *kit;
        // Colours handed in by the caller stand in place of the club kit's.
        if (!ForceKitColours) ReadKitColours(*kit);
    }
    // Set before the kit and hair, because the gloves and SetLayerToParent copy their layer from
    // the body.
    playerBody->gameObject()->layer = PitchModelTemplate::PITCH_PLAYERS_LAYER;
    SetBodyBlendshapes(CharPresetID, headSkinnedMesh);
    CreateModelKit();
    AssignHair();
    // Kit and hair work on the material lists, so the meshes receive them last.
    bodySkinnedMesh->SetSharedMaterials(playerBodyMaterials);
    headSkinnedMesh->SetSharedMaterials(playerHeadMaterials);
}

void CreateMatchPlayerModel::AssignHair() {
    CreateModelHair(PlayerData.HairStyle, PlayerData.HairColour);
    CreateModelBeard(PlayerData.FacialHair, PlayerData.HairColour);
}

void CreateMatchPlayerModel::CreateModelKit() {
    // The key covers player type and shirt number only. Forced colours belong to one figure, so
    // they neither take a material from the cache nor leave one there.
    const std::int64_t key = PlayerModelData::GetKitDictionaryKey(static_cast<std::int32_t>(PlayerType), PlayerNum);
    if (!ForceKitColours) {
        if (auto it = MatchVisualCache::kitMaterials.find(key); it != MatchVisualCache::kitMaterials.end()) {
            playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = it->second;
            return;
        }
    }
    render::MaterialPtr material = CopyOf(playerBodyMaterials, PlayerModelData::BODY_KIT_INDEX);
    // Keepers take no shirt pattern here, forced colours or not; the pattern is chosen only for
    // the other positions.
    if (PlayerIsGoalKeeper(PlayerPos)) {
        if (SkinnedMesh* gloves = LoadSkinnedMeshResource(PlayerModelData::SkinnedMeshResourceType::Extra,
                                                          static_cast<std::int32_t>(PlayerModelData::ExtraType::Gloves),
                                                          boneReferences, playerMesh))
            gloves->gameObject()->layer = playerBody->gameObject()->layer;
        if (!ForceKitColours) {
            const Color white{1, 1, 1, 1};
            // Overwrites the colours read from the club kit, and the text colours below are then
            // chosen from the result. Running it again without reading the kit anew would change
            // colours that were already changed.
            ShirtColour = ::FixtureKitHelper::GetHomeKeeperColor(ShirtColour, white);
            ShortsColour = ::FixtureKitHelper::GetHomeKeeperColor(ShortsColour, white);
            SocksColour = ::FixtureKitHelper::GetHomeKeeperColor(SocksColour, white);
            StripeColour = ::FixtureKitHelper::GetHomeKeeperColor(StripeColour, white);
        }
    } else if (kitData && kitData->MetaData.style != "noStripes") {
        LoadAddressablesKitTexture(material, kitData->MetaData.style, playerBody);
    } else {
        // Reached without a kit record or with a plain style. The pattern is removed because the
        // material started from the one in the list, which may carry one.
        kitTexture = nullptr;
        material->SetTexture("_ShirtPattern", nullptr);
    }
    SetKitColours(*material);
    // The callback is tested for being set before it is called; without it, or when it answers
    // false, no badge is loaded.
    if (uiControllerExists && uiControllerExists()) LoadAddressablesKitBadge(material, BadgeID);
    if (KitTextCreator* creator = kitTextCreator.get()) {
        // The name and shirt number take their colours from the shirt, the shorts number from the
        // shorts, so a light shirt over dark shorts can have different text on each.
        const PlayerModelData::TextColours& shirt = PlayerModelData::GetBlackOrWhite(ShirtColour);
        const PlayerModelData::TextColours& shorts = PlayerModelData::GetBlackOrWhite(ShortsColour);
        creator->RequestName(PlayerData.Surname, *material, "_PlayerName", shirt[0], shirt[1]);
        creator->RequestNumber(creator->numberGenerator.get(), KitTextCreator::TextType::Number, PlayerNum, *material,
                               "_PlayerNumber", shirt[0], shirt[1]);
        creator->RequestNumber(creator->shortsNumberGenerator.get(), KitTextCreator::TextType::Number, PlayerNum,
                               *material, "_PlayerShortsNumber", shorts[0], shorts[1]);
    }
    // Set whether or not there was a creator to request the text from.
    material->SetFloat("_UseKitText", 1.0f);
    // Stored as a shared pointer, so figures with the same key draw with one material and see
    // later changes to it.
    if (!ForceKitColours) MatchVisualCache::kitMaterials[key] = material;
    playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = material;
}

void CreateMatchPlayerModel::SetLayerToParent(GameObject& object) {
    // Despite the name, the layer comes from the player's body, not from the object's parent;
    // without a body the object keeps its own.
    if (playerBody) object.layer = playerBody->gameObject()->layer;
}

std::string CreateMatchPlayerModel::GetPlayerNationality(std::int32_t playerID) {
    const ME::MatchdayPlayer* player = ME::MatchdayContext::instance().GetPlayerByID(playerID);
    // An unknown player or an empty text falls back to "English", where the cut-scene builder
    // gives an empty string.
    if (!player || player->Nationality.empty()) return "English";
    return player->Nationality;
}

}  // namespace GVX
