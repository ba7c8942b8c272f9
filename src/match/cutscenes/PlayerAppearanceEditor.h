#pragma once
// The developer scene that previews player appearances: a default
// appearance record and nine stored presets (one per named face preset),
// and a camera rig turned and raised by two sliders every frame.
#include "app/data/CharacterPreset.h"
#include "match/kits/PlayerModelData.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>

class GameObject;
class Transform;
namespace ui {
class Slider;
}

class PlayerModelGenerator;

class PlayerAppearanceEditor : public Component {
public:
    // An appearance as the editor shows it.
    struct PlayerData {
        GVX::PlayerModelData::HairType HairType = GVX::PlayerModelData::HairType::Cropped;
        std::int32_t HairColour = 2;
        GVX::PlayerModelData::BeardType BeardType = GVX::PlayerModelData::BeardType::Full;
        GVX::PlayerModelData::HairColour BeardColour = GVX::PlayerModelData::HairColour::Brown;
        std::int32_t SkinColour = 1;
        CharacterPreset::PresetID Ethnicity = CharacterPreset::PresetID::Default;
        Color ShirtPrimaryColour{1, 0, 0, 1}, ShirtSecondaryColour{1, 0, 0, 1}, ShortsColour{1, 0, 0, 1},
            SocksColour{1, 0, 0, 1};
        Color TrimPrimaryColour{1, 1, 1, 1}, TrimSecondaryColour{0, 0, 0, 1};
        std::int32_t KitNumber = 9;
        std::string PlayerName = "Appearance";
        bool IsGoalkeeper = false;
        bool Standalone = false;
    };

    Handle<GameObject> playerPrefab, editingScenePlayer, playerInstance;
    Handle<PlayerModelGenerator> playerGenerator;
    ME::SeFixtureInfo::SePlayerInfo playerInfo;
    PlayerData selectedPlayerData;
    // One stored preset per named face preset (Narrow ... Mature).
    std::array<PlayerData, 9> presets = DefaultPresets();

    Vector3 closeCameraPos, fullbodyCameraPos;
    Handle<GameObject> cameraPivot, closeCam;
    Handle<ui::Slider> height, rotation;
    Vector3 cameraRotation;

    static std::array<PlayerData, 9> DefaultPresets();

protected:
    void Start() override;
    void Update() override;
};
