#pragma once
// The base of every modular player builder (the match footballer and
// official, the cut-scene and menu figures). One builder dresses one
// instance of the modular player template: a skeleton with "MESH_grp"
// holding the skinned meshes "Player_Body" (material slots kit, skin) and
// "Player_Head" (hair, skin), and a BoneReferences on the model root.
//
// The base owns the references into that instance and the steps every
// builder shares: locating meshes, materials and bones; loading hair, beard
// and accessory meshes and binding them to the skeleton, each with a
// second, shadowless copy in a one-level level-of-detail group; shaping
// the face from a face preset and passing the shape on to hair and beards;
// the hair roots' shading; the skin material recipe and its cache; and the
// kit pattern and club badge, loaded in the background into the kit
// material. It also holds the per-model overrides (AdditionalCharacterData)
// and the ethnicity a face preset is chosen by.
//
// A builder lives for one assembly: its subclass sets PlayerModel and calls
// InitReferences, which runs InitPlayer to the end. Only the pattern and
// badge loads outlive it; they write into the material they were given.
#include "app/data/CharacterPreset.h"
#include "app/data/CharacterPresetsData.h"
#include "app/records/CosmeticData.h"
#include "match/kits/PlayerModelData.h"
#include "match/models/PlayerVisuals.h"
#include "match/scene/MatchModelBuilder.h"
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class KitTextCreator;
class SkinnedMesh;
class Transform;

namespace GVX {

class BoneReferences;

class PlayerModelSelector {
public:
    using PitchPlayerType = ME::MatchModelBuilder::PitchPlayerType;
    using TextureDone = std::function<void(render::TexturePtr)>;

    struct AdditionalCharacterData {
        CharacterPreset::PresetID ethnicity = CharacterPreset::PresetID::Default;  // the face preset to apply
        Color shirtPrimaryColour, shirtSecondaryColour, shortsColour, socksColour;
        Color trimPrimaryColour, trimSecondaryColour;
    };

    // ---- what the host installs ----
    // The templates of the model parts by resource path; by default the
    // built-in resources. None for a path that has no template.
    static inline std::function<GameObject*(const std::string& path)> prefabLoader;
    // The kit pattern texture of a pattern name for a model instance; by
    // default the app's addressables controller (none without one, or for a
    // name outside the pattern list).
    static inline std::function<void(const std::string& name, Transform* model, TextureDone done)> kitTextureLoader;
    // The club badge as a texture; by default the app's addressables controller.
    static inline std::function<void(std::int32_t badgeID, TextureDone done)> badgeLoader;
    // Whether the app's UI controller exists (the menu scenes): only then is
    // the club badge put on the kit. None: it does not.
    static inline std::function<bool()> uiControllerExists;

    PlayerModelSelector();
    virtual ~PlayerModelSelector();
    PlayerModelSelector(const PlayerModelSelector&) = delete;
    PlayerModelSelector& operator=(const PlayerModelSelector&) = delete;

    // ---- references into the instance ----
    Transform* PlayerModel = nullptr;
    std::vector<render::MaterialPtr> playerHeadMaterials, playerBodyMaterials;
    Transform* playerMesh = nullptr;
    Transform* modelHairParent = nullptr;
    Transform* modelBeardParent = nullptr;
    Transform* playerBody = nullptr;
    BoneReferences* boneReferences = nullptr;
    SkinnedMesh* bodySkinnedMesh = nullptr;
    SkinnedMesh* headSkinnedMesh = nullptr;

    // ---- the kit and the person ----
    render::TexturePtr kitTexture;
    std::optional<CosmeticKitData> kitData;
    std::int32_t KitID = 0;
    std::int32_t BadgeID = 0;
    std::int32_t PlayerPos = 0;
    PitchPlayerType PlayerType = PitchPlayerType::HOME_PLAYER;
    std::int32_t PlayerNum = 0;
    Handle<KitTextCreator> kitTextCreator;
    Color ShirtColour, StripeColour, TrimColour, TrimPrimaryColour, TrimSecondaryColour, ShortsColour, SocksColour;
    bool ForceKitColours = false;
    CharacterPreset::PresetID CharPresetID = CharacterPreset::PresetID::Default;

    Transform* PlayerBody() const { return playerBody; }
    ME::PlayerVisuals& PlayerVisuals() { return playerVisuals_; }

    // ---- the steps ----
    // Locates meshes, materials and bones of PlayerModel, then runs
    // InitPlayer. A model without the template's meshes is logged and left
    // undressed.
    void InitReferences();

    virtual void InitPlayer() = 0;
    virtual void AssignHair() = 0;
    virtual void ApplyPlayerVisuals() = 0;
    virtual void CreateModelKit() = 0;
    // Starts loading the pattern and returns; when it arrives it becomes
    // kitTexture and the material's "_ShirtPattern" (none clears it).
    virtual void LoadAddressablesKitTexture(const render::MaterialPtr& kitMaterial, const std::string& textureName,
                                            Transform* playerModelInstance);
    // Starts loading BadgeID; when it arrives it becomes the material's "_Badge".
    virtual void LoadAddressablesKitBadge(const render::MaterialPtr& kitMaterial, std::int32_t badgeID);
    virtual void SetLayerToParent(GameObject& object);
    virtual std::string GetPlayerNationality(std::int32_t playerID);

    // A new hair, beard or accessory mesh of the sub-type, bound to the
    // skeleton from the type's root bone and put under the parent (keeping
    // its world placement); none for a type without a mesh or a template
    // that does not load.
    SkinnedMesh* LoadSkinnedMeshResource(PlayerModelData::SkinnedMeshResourceType type, std::int32_t subType,
                                         BoneReferences* bones, Transform* parent);
    void CreateModelHair(std::int32_t hairStyle, std::int32_t hairColour);
    void CreateModelBeard(std::int32_t facialHairStyle, std::int32_t hairColour);
    static void ApplyHairSettings(const PlayerModelData::HairSettings& settings, const Color& rootColour,
                                  render::Material& material);
    // Blend shape i of the mesh = value i of the preset; nothing without the
    // face-preset asset.
    static void SetBodyBlendshapes(CharacterPreset::PresetID preset, SkinnedMesh* mesh);
    // Blend shape i of the mesh = value links.values[i] of the preset.
    static void SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID preset, SkinnedMesh* mesh,
                                            const CharacterPresetsData::BlendshapeIndexLinks& links);
    // Beard types Full, Moustache, Goatee and Long through their link tables.
    static void SetBeardBlendshapes(std::int32_t beardType, CharacterPreset::PresetID preset, SkinnedMesh* beard);
    // The three boot colours of the kit material (body slot 0).
    void SetBootColour(const Color& colour);
    static bool PlayerIsGoalKeeper(std::int32_t positionMask) { return (positionMask & 1) != 0; }
    // The skin key's offset of the keeper types (0 for every other type).
    static std::int32_t KeeperSkinOffset(PitchPlayerType type);

    // The skin material recipe: the cached material of the key (skin colour
    // + the keeper offset of PlayerType, hair type, keyBeardType, hair
    // colour), or a copy of body slot 1 with the skin values, cached; it
    // goes into the skin slot of body and head.
    void ApplySkinMaterial(std::int32_t skinColour, std::int32_t hairType, std::int32_t keyBeardType,
                           std::int32_t colourBeardType, std::int32_t hairColour);
    // The kit colours of the kit record (shirt, shorts, socks, stripe; the
    // trim colours when it has one); none leaves them.
    void ReadKitColours(const CosmeticKitData& kit);
    // Kit material properties of the colours.
    void SetKitColours(render::Material& material) const;

    // Ethnicity by the nationality lists (Asian, Arab), else by skin colour.
    static PlayerModelData::PlayerEthnicity GetEthnicity(std::int32_t skinColour, std::string_view nationality);

protected:
    // Two meshes of a part under the parent, the second without shadows;
    // none when the part has no mesh.
    std::pair<SkinnedMesh*, SkinnedMesh*> LoadMeshPair(PlayerModelData::SkinnedMeshResourceType type,
                                                       std::int32_t subType, Transform* parent);
    // Gives the pair its materials and layers and moves the second into
    // its one-level group under the hair parent.
    void FinishMeshPair(SkinnedMesh& first, SkinnedMesh* second, std::vector<render::MaterialPtr> firstMaterials,
                        render::MaterialPtr secondMaterial);
    void AddLodGroup(SkinnedMesh& second);
    static render::MaterialPtr CopyOf(const std::vector<render::MaterialPtr>& materials, std::size_t slot);

    ME::PlayerVisuals playerVisuals_;

private:
    // Read by the background loads: they write into the builder only while it lives.
    std::shared_ptr<PlayerModelSelector*> self_;
};

}  // namespace GVX
