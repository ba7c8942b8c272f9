#pragma once
// The appearance tables of every 3D footballer, official and cut-scene
// figure: the codes of the static player record (skin, hair style and
// colour, facial hair) as enumerations, the resource paths of the hair,
// beard and accessory meshes and the bones they hang from, the colours and
// shader values of skin and hair, the keys under which built skin and kit
// materials are shared, the black-or-white rule for kit text, and the names
// of the kit pattern textures that exist. A stateless holder of constants
// and pure functions: a code outside a table takes the table's default, and
// a mesh path of empty text means no mesh.
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace GVX {

class BoneReferences;

class PlayerModelData {
public:
    PlayerModelData() = delete;

    enum class HairType : std::int32_t {
        Unknown = 0, Short = 1, Long = 2, Afro = 3, Bald = 4, Mohican = 5, Ponytail = 6,
        Normal = 7, Cropped = 8, Shaved = 9, Dreadlocks = 10, Afro2 = 11, Normal2 = 12,
    };
    enum class BeardType : std::int32_t { Unknown = 0, Clean = 1, Stubble = 2, Full = 3, Moustache = 4, Goatee = 5, Long = 6 };
    // Also the colour of beards.
    enum class HairColour : std::int32_t {
        Black = 1, Brown = 2, Blonde = 3, Ginger = 4, DarkBrown = 5, Red = 6, Highlights = 7, Grey = 8,
    };
    enum class SkinColour : std::int32_t { White = 1, Brown = 2, Black = 3, Olive = 4, DarkBrown = 5, Pale = 6 };
    enum class ExtraType : std::int32_t { Gloves = 0, CaptainsArmband = 1 };
    enum class SkinnedMeshResourceType : std::int32_t { Hair = 0, Beard = 1, Extra = 2 };
    enum class PlayerEthnicity : std::int32_t { White = 0, Asian = 1, Arab = 2, Latin = 3, Brown = 4, DarkBrown = 5, Black = 6 };

    // Material slots of the modular model: the body holds the kit and the
    // skin, the head its hair and the same skin.
    static constexpr int BODY_KIT_INDEX = 0;
    static constexpr int BODY_SKIN_INDEX = 1;
    static constexpr int HEAD_HAIR_INDEX = 0;
    static constexpr int HEAD_SKIN_INDEX = 1;

    // The hair shader's root shading.
    struct HairSettings {
        float RootDarkness = 0, RootContrast = 0, RootOffset = 0, RootAO = 0;
        constexpr bool operator==(const HairSettings&) const = default;
    };
    static constexpr HairSettings normalHairSettings{1.0f, 1.92f, 0.19f, 0.5f};
    static constexpr HairSettings highlightsHairSettings{3.35f, 1.02f, -0.0336f, 1.52f};
    static constexpr HairSettings greyHairSettings{0.76f, 1.7f, -0.14f, 0.45f};

    // Kit text colours: the text colour, then its outline's.
    using TextColours = std::array<Color, 2>;
    static constexpr TextColours whitePrimary{Color{1, 1, 1, 1}, Color{0, 0, 0, 1}};
    static constexpr TextColours blackPrimary{Color{0, 0, 0, 1}, Color{1, 1, 1, 1}};

    // Resource paths of the meshes under the built-in resources; empty for none.
    static std::string GetHairPrefabResourceName(std::int32_t hairType);
    static std::string GetBeardPrefabResourceName(std::int32_t beardType);
    static std::string GetExtrasPrefabResourceName(std::int32_t extraType);
    // The template at the path from the built-in resources; null for an
    // empty path or one that is not installed (logged by the resources).
    static GameObject* GetPrefabFromResources(const std::string& resourcePath);

    // The bone the mesh is skinned to; null for a type without a mesh.
    static Transform* GetHairRootBone(const BoneReferences& bones, std::int32_t hairType);
    static Transform* GetBeardRootBone(const BoneReferences& bones, std::int32_t beardType);
    static Transform* GetExtrasRootBone(const BoneReferences& bones, std::int32_t extraType);

    // The darker shade of a hair colour: hair roots, the hair and stubble
    // that the skin paints, beards.
    static Color GetRootColour(std::int32_t hairColour);
    static Color GetHairColour(std::int32_t hairColour);
    static const HairSettings& GetHairSettings(std::int32_t hairColour);
    static Color GetSkinColour(std::int32_t skinColour);
    static float GetSkinPower(std::int32_t skinColour);
    // The root colour with the alpha at which the skin paints the hair or the beard.
    static Color GetSkinHairColour(std::int32_t hairColour, std::int32_t hairType);
    static Color GetSkinBeardColour(std::int32_t hairColour, std::int32_t beardType);
    static float GetHairAlpha(std::int32_t hairType);

    // skin key x 1,000,000 + hair type x 10,000 + beard type x 100 + hair colour.
    static std::int64_t GetSkinDictionaryKey(std::int32_t skinKey, std::int32_t hairType, std::int32_t beardType,
                                             std::int32_t hairColour);
    // pitch player type x 10,000 + shirt number.
    static std::int64_t GetKitDictionaryKey(std::int32_t pitchPlayerType, std::int32_t shirtNumber);

    // Black text with a white outline on a light kit colour (grey level
    // 0.299 r + 0.587 g + 0.114 b above 0.85), white on black otherwise.
    static const TextColours& GetBlackOrWhite(const Color& kitColour);
    static float GreyLevel(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    // The names of the kit pattern textures that exist, in order: twelve
    // plain patterns, then 27 replica designs.
    static const std::vector<std::string>& KitStyles();
    // Makes these the kit textures the addressables service hands out
    // (GVX::AddressablesController::KitStyleNames).
    static void InstallKitStyles();
};

}  // namespace GVX
