#pragma once
// The match scene's generator of the older, self-contained footballer
// models that the match cut-scenes place and dress in their own scenes. It
// takes everything from a flat generation record (made from the engine
// match record), reads each person's kit colours from the fixture kit
// colours (`ME::FixtureKitHelper`: twelve colours per person, patterns,
// licensed kits first), and keeps its own colour tables, resource
// paths and caches of templates and materials. The first one to start is
// the instance; a later one removes its own object.
#include "app/data/CharacterPreset.h"
#include "app/data/CharacterPresetsData.h"
#include "match/kits/FixtureKitHelper.h"
#include "match/kits/LicencedKitData.h"
#include "match/models/PlayerVisuals.h"
#include "match/scene/MatchModelBuilder.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Color.h"
#include "platform/math/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KitTextCreator;
class SkinnedMesh;

namespace GVX {
class BoneReferences;
}

class PlayerModelGenerator : public Component {
public:
    using PitchPlayerType = ME::MatchModelBuilder::PitchPlayerType;

    struct PlayerGenerationData {
        std::int32_t playerID = 0;
        std::int16_t clubID = 0;
        float weight = 0.0f;
        float height = 1.8f;  // metres
        std::int32_t skinColour = 1;
        std::int32_t facialHair = 1;
        std::int32_t hairColour = 2;
        std::int32_t hairStyle = 8;
        std::string kitName;
        std::int32_t number = 11;
        PitchPlayerType playerType = PitchPlayerType::HOME_PLAYER;
        int kitStyle = 0;
        std::string badgePath;
        bool longSleeves = false;
        bool isCaptain = false;
        CharacterPreset::PresetID preset = CharacterPreset::PresetID::Default;
        const LicencedKitData::KitData* kitData = nullptr;
        bool generateAppearance = true;
    };

    // What the match scene gives the kits; none outside a match scene.
    struct MatchScene {
        render::TexturePtr homeBadge, awayBadge, homeSponsor, awaySponsor, defaultLogo;
        bool isGerman = false;  // the match-day language is German
    };

    enum class MeshKind { Hair = 0, Beard = 1, Extra = 2 };

    static constexpr int BODY_HAIR_INDEX = 0;
    static constexpr int BODY_SKIN_INDEX = 1;
    static constexpr int BODY_KIT_INDEX = 2;
    static constexpr float modelHeight = 1.8f;
    static constexpr int SLEEVE_BLEND_SHAPE = 27;

    static inline Handle<PlayerModelGenerator> instance;

    // ---- set in the scene ----
    const GameObject* playerBasicPrefab = nullptr;
    Handle<KitTextCreator> kitTextCreator;
    std::shared_ptr<const CharacterPresetsData> characterPresets;
    Gradient bootPrimaryColours, bootSecondaryColours, bootTertiaryColours;
    render::TexturePtr emptyTexture;
    std::optional<MatchScene> matchScene;
    // The fixture kit colours the figures wear, the match scene's for its
    // match. Without one, the first figure dressed fills one from the
    // match-day fixture and keeps it; a fixture that cannot be read is
    // logged and the figures wear plain kits (home white, away black).
    std::shared_ptr<ME::FixtureKitHelper> kitHelper;

    // ---- caches ----
    std::map<std::int64_t, render::MaterialPtr> kitMaterials, quickKitMaterials, skinMaterials, hairMaterials;
    std::map<std::string, GameObject*> hairPrefabs, beardPrefabs, extrasPrefabs;
    std::int32_t beardColourKey = 0;

    // A record with the fixture player's appearance, body, kit name,
    // number and sleeves; the other fields at their defaults.
    static PlayerGenerationData FromFixturePlayer(const ME::SeFixtureInfo::SePlayerInfo& player);

    // Dresses the instance (a person of a cut-scene or a new model); returns it.
    GameObject* CreatePlayer(GameObject& instance, PlayerGenerationData record);
    // A new dressed model from a match-record player.
    GameObject* GeneratePlayer(const ME::SeFixtureInfo::SePlayerInfo& player, PitchPlayerType type,
                               const ME::PlayerVisuals& visuals, const std::string& badgePath, std::int16_t clubID,
                               bool isCaptain);
    GameObject* CreatePlayerInstance(const PlayerGenerationData& record);
    // A new model scaled to the height: the simple model with the developer
    // option SIMPLE_PLAYER_VISUALS, else "ModularPlayer/PitchPlayer3Modular".
    GameObject* SetupPrefab(float height);
    // One single-colour kit material per pitch person type on the simple model.
    GameObject* CreateBasicPlayer(GameObject& instance, const PlayerGenerationData& record);

    SkinnedMesh* LoadSkinnedMeshResource(MeshKind kind, std::int32_t subType, GVX::BoneReferences* bones,
                                         Transform* parent);
    void SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID preset, SkinnedMesh* mesh,
                                     const CharacterPresetsData::BlendshapeIndexLinks& links) const;
    void SetBeardBlendshapes(std::int32_t beardType, CharacterPreset::PresetID preset, SkinnedMesh* beard) const;
    void SetBodyBlendshapes(CharacterPreset::PresetID preset, SkinnedMesh* mesh) const;

    // The root and then, depth first in child order, every active descendant.
    static std::vector<Transform*> BuildBonesArray(Transform* root);
    // Per bone: its world-to-local matrix times the mesh's local-to-world.
    static std::vector<render::Matrix4x4> BuildBindPosesArray(const std::vector<Transform*>& bones,
                                                              const Transform& meshTransform);

    void ClearKitMaterials() { kitMaterials.clear(); }
    // Unloads every asset no longer referenced.
    void UnloadResources();

    // ---- the older tables ----
    static std::string HairPath(std::int32_t hairType);
    static std::string BeardPath(std::int32_t beardType);
    static std::string ExtrasPath(std::int32_t extraType);
    // Whether the mesh hangs from the neck (else the upper spine; the
    // armband the spine).
    static Transform* RootBone(MeshKind kind, std::int32_t subType, const GVX::BoneReferences& bones);
    // The mesh's child index in the hair or beard group of the model without
    // modular meshes; -1 for none.
    static int HairChildIndex(std::int32_t hairType);
    static int BeardChildIndex(std::int32_t beardType);
    // The beard's link table entry; -1 for none.
    static int BeardLinkIndex(std::int32_t beardType);
    static Color SkinColour(std::int32_t skinColour);
    static Color HairColour(std::int32_t hairColour);
    static Color SkinHairColour(std::int32_t hairColour, std::int32_t hairType);
    static float HairAlpha(std::int32_t hairType) { return hairType == 4 ? 0.0f : 1.0f; }
    // The skin key: skin colour + the keeper offset, or + 10 (home) / + 20
    // (away) for an outfield player in long sleeves.
    static std::int32_t SkinKey(const PlayerGenerationData& record);

protected:
    void Start() override;

private:
    GameObject* prefab(std::map<std::string, GameObject*>& cache, const std::string& path);
    ME::FixtureKitHelper& kits();
    void buildKitMaterial(std::int64_t key, SkinnedMesh& body, const PlayerGenerationData& record);
    void tintPart(SkinnedMesh& mesh, std::int64_t key, const Color& colour);
    static void activate(SkinnedMesh* mesh, bool active);
};
