/*
 * Puts a player record's looks on a model that already stands in a scene. InitPlayer settles which
 * kit and badge apply, reads the kit's colours, lets CreateModelKit prepare the kit material and
 * then gives the finished material lists to the body and head meshes. UpdateKitAndBadge repeats
 * only the kit part with another kit. Kit materials are shared through MatchVisualCache unless
 * ForceKitColours is set.
 */
#include "match/models/CreateCutSceneModel.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/models/MatchVisualCache.h"
#include "match/kits/SimpleFixtureKitHelper.h"
#include "match/models/SkinnedMesh.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

namespace GVX {

CreateCutSceneModel::CreateCutSceneModel(const GVX::PlayerData& playerData, Transform* modelRoot, int teamID,
                                         PitchPlayerType type, int shirtNumber)
    : PlayerData(playerData), TeamID(teamID) {
    // These three are inherited fields, so they are assigned here and cannot stand in the
    // initialiser list.
    PlayerModel = modelRoot;
    PlayerType = type;
    PlayerNum = shirtNumber;
    InitReferences();
}

void CreateCutSceneModel::InitPlayer() {
    ApplySkinMaterial(PlayerData.SkinColour, PlayerData.HairStyle, PlayerData.FacialHair, PlayerData.FacialHair,
                      PlayerData.HairColour);
    if (TeamID == 0) {
        // Without a signed-in user's record the figure keeps the default kit.
        if (CustomerDataController::Instance().CustomerDataHolder) {
            const GVX::Club club = GVXAccount().Club();
            KitID = club.Kit.HomeID;
            BadgeID = club.BadgeID;
        } else if (const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
                   fixture && fixture->homeTeam) {
            // No user's record (a match of no account): the match's home side's kit.
            KitID = fixture->homeTeam->kit.KitID;
            BadgeID = fixture->homeTeam->badgeID;
        } else {
            // Only logs: the dressing goes on with whatever KitID and BadgeID already hold.
            Debug::LogError("CreateCutSceneModel: no user's club kit without a customer record");
        }
    } else if (const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
               fixture && fixture->awayTeam) {
        // Any TeamID other than 0 comes here. Without a fixture or an away team both ids keep
        // their values, and nothing is logged.
        KitID = fixture->awayTeam->kit.KitID;
        BadgeID = fixture->awayTeam->badgeID;
    }
    // The position and the kit record have to be in place before CreateModelKit, which uses them
    // to choose gloves, pattern and colours.
    PlayerPos = PlayerData.Position;
    // Cleared first, so a KitID with no record cannot leave the pattern of an earlier kit behind.
    kitData.reset();
    if (const CosmeticKitData* kit = StaticData::GetCosmeticKitDataByID(KitID)) {
        kitData = *kit;
        ReadKitColours(*kit);
    }
    SetBodyBlendshapes(CharPresetID, headSkinnedMesh);
    CreateModelKit();
    AssignHair();
    // CreateModelKit only replaces an entry in the list, so the meshes get their lists after all
    // the steps above are done.
    bodySkinnedMesh->SetSharedMaterials(playerBodyMaterials);
    headSkinnedMesh->SetSharedMaterials(playerHeadMaterials);
}

void CreateCutSceneModel::AssignHair() {
    CreateModelHair(PlayerData.HairStyle, PlayerData.HairColour);
    CreateModelBeard(PlayerData.FacialHair, PlayerData.HairColour);
}

void CreateCutSceneModel::CreateModelKit() {
    // The key is made from the player type and shirt number, not the kit. Forced colours therefore
    // skip the cache both when reading and when storing; otherwise a figure put into another kit
    // could get its old material back, or pass the new one on to others with the same key.
    const std::int64_t key = PlayerModelData::GetKitDictionaryKey(static_cast<std::int32_t>(PlayerType), PlayerNum);
    // Gloves are an object on the model and not part of the material, so they are handled before a
    // cache hit can return.
    const bool keeper = PlayerIsGoalKeeper(PlayerPos);
    // Gloves once: a kit change of a keeper keeps the pair he has.
    if (keeper && !(playerMesh && playerMesh->Find("Player_Goalkeeper_Gloves"))) {
        if (SkinnedMesh* gloves = LoadSkinnedMeshResource(PlayerModelData::SkinnedMeshResourceType::Extra,
                                                          static_cast<std::int32_t>(PlayerModelData::ExtraType::Gloves),
                                                          boneReferences, playerMesh)) {
            SetLayerToParent(*gloves->gameObject());
            gloves->gameObject()->SetActive(true);
        }
    }
    if (!ForceKitColours) {
        if (auto it = MatchVisualCache::kitMaterials.find(key); it != MatchVisualCache::kitMaterials.end()) {
            // A hit brings the colours, pattern, badge and text already set on that material, so
            // none of the steps below are needed.
            playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = it->second;
            return;
        }
    }
    render::MaterialPtr material = CopyOf(playerBodyMaterials, PlayerModelData::BODY_KIT_INDEX);
    // A keeper whose colours are forced is treated like an outfield player here: he gets the kit's
    // pattern and its colours unchanged.
    if (!keeper || ForceKitColours) {
        // A kit without a record counts as one without stripes.
        if (kitData && kitData->MetaData.style != "noStripes") {
            LoadAddressablesKitTexture(material, kitData->MetaData.style, playerBody);
        } else {
            kitTexture = nullptr;
            material->SetTexture("_ShirtPattern", nullptr);
        }
    } else {
        const Color white{1, 1, 1, 1};
        // The four colours are changed in place, so they must come fresh from ReadKitColours
        // before another run, or the change would be applied on top of itself. InitPlayer reads
        // them again when the kit has a record.
        ShirtColour = ::FixtureKitHelper::GetHomeKeeperColor(ShirtColour, white);
        ShortsColour = ::FixtureKitHelper::GetHomeKeeperColor(ShortsColour, white);
        SocksColour = ::FixtureKitHelper::GetHomeKeeperColor(SocksColour, white);
        StripeColour = ::FixtureKitHelper::GetHomeKeeperColor(StripeColour, white);
    }
    // Has to follow the branch above, which may still change the colours.
    SetKitColours(*material);
    if (uiControllerExists && uiControllerExists()) LoadAddressablesKitBadge(material, BadgeID);
    if (matchKitText) {
        // A creator that is already set is kept. The handle may still give null, and then no text
        // is requested although the flag below is set to 1.
        if (!kitTextCreator) kitTextCreator = *matchKitText;
        if (KitTextCreator* creator = kitTextCreator.get()) {
            // Picked from the shirt and shorts colours as they stand now, after any keeper change,
            // so the text suits what is really worn.
            const PlayerModelData::TextColours& shirt = PlayerModelData::GetBlackOrWhite(ShirtColour);
            const PlayerModelData::TextColours& shorts = PlayerModelData::GetBlackOrWhite(ShortsColour);
            creator->RequestName(PlayerData.Surname, *material, "_PlayerName", shirt[0], shirt[1]);
            creator->RequestNumber(creator->numberGenerator.get(), KitTextCreator::TextType::Number, PlayerNum,
                                   *material, "_PlayerNumber", shirt[0], shirt[1]);
            creator->RequestNumber(creator->shortsNumberGenerator.get(), KitTextCreator::TextType::Number, PlayerNum,
                                   *material, "_PlayerShortsNumber", shorts[0], shorts[1]);
        }
        material->SetFloat("_UseKitText", 1.0f);
    } else {
        material->SetFloat("_UseKitText", 0.0f);
    }
    // The cache and the figure hold the same material, so a later change to it shows on each
    // figure that uses this entry.
    if (!ForceKitColours) MatchVisualCache::kitMaterials[key] = material;
    playerBodyMaterials[PlayerModelData::BODY_KIT_INDEX] = material;
}

void CreateCutSceneModel::UpdateKitAndBadge(std::int32_t newBadgeID, std::int32_t newKitID) {
    const CosmeticKitData* kit = StaticData::GetCosmeticKitDataByID(newKitID);
    // Checked before any field changes, so a refused call leaves the badge, kit and colours
    // untouched.
    if (!kit || !bodySkinnedMesh) return;
    BadgeID = newBadgeID;
    // Stays set after this call, so later kit builds of this figure also leave the cache alone.
    ForceKitColours = true;
    KitID = newKitID;
    kitData = *kit;
    // The three trim colours are saved and put back around ReadKitColours, so the figure keeps its
    // earlier trim while shirt, shorts and socks follow the new kit.
    const Color trim = TrimColour, trimPrimary = TrimPrimaryColour, trimSecondary = TrimSecondaryColour;
    ReadKitColours(*kit);
    TrimColour = trim;
    TrimPrimaryColour = trimPrimary;
    TrimSecondaryColour = trimSecondary;
    CreateModelKit();
    bodySkinnedMesh->SetSharedMaterials(playerBodyMaterials);
}

void CreateCutSceneModel::SetLayerToParent(GameObject& object) {
    // An object without a parent keeps the layer it has.
    if (Transform* parent = object.transform()->parent()) object.layer = parent->gameObject()->layer;
}

// The id is ignored, as the answer is for this builder's own player. An unknown country, or one
// with no nationality text, gives an empty string.
std::string CreateCutSceneModel::GetPlayerNationality(std::int32_t) {
    auto it = StaticData::Countries.find(PlayerData.CountryDataID);
    if (it == StaticData::Countries.end() || !it->second.Nationality) return "";
    return *it->second.Nationality;
}

}  // namespace GVX
