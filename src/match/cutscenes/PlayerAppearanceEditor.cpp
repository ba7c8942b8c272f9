/*
 * Fills the nine default presets and drives a preview camera rig from two sliders. Start looks up
 * the scene objects by path, and Update copies the slider values onto the cameras each frame; an
 * object that was not found leaves its handle empty and its part of the rig unmoved.
 */
#include "match/cutscenes/PlayerAppearanceEditor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"

std::array<PlayerAppearanceEditor::PlayerData, 9> PlayerAppearanceEditor::DefaultPresets() {
    std::array<PlayerData, 9> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto preset = static_cast<CharacterPreset::PresetID>(static_cast<int>(i) + 1);
        out[i].Ethnicity = preset;
        // Skin colours cycle through 1 to 6 while preset IDs run from 1 to 9 and kit numbers from
        // 2 to 10: i = 7 gives preset 8, skin 2 and number 9.
        out[i].SkinColour = static_cast<std::int32_t>(i % 6) + 1;
        out[i].KitNumber = static_cast<std::int32_t>(i) + 2;
        out[i].PlayerName = CharacterPreset::Name(preset);
    }
    return out;
}

void PlayerAppearanceEditor::Start() {
    cameraPivot = GameObject::Find("Cameras");
    closeCam = GameObject::Find("Cameras/CloseCam");
    if (closeCam) closeCameraPos = closeCam->transform()->localPosition();
    if (GameObject* full = GameObject::Find("Cameras/FullbodyCam")) fullbodyCameraPos = full->transform()->position();
    if (GameObject* h = GameObject::Find("Scene/UI/Panels/Right/Height")) height = h->GetComponent<ui::Slider>();
    if (GameObject* r = GameObject::Find("Scene/UI/Panels/Rotation")) rotation = r->GetComponent<ui::Slider>();
}

void PlayerAppearanceEditor::Update() {
    if (cameraPivot && rotation)
        cameraPivot->transform()->SetLocalEulerAngles({cameraRotation.x, rotation->value(), cameraRotation.z});
    if (closeCam && height) {
        Vector3 p = closeCam->transform()->localPosition();
        p.y = height->value();
        closeCam->transform()->SetLocalPosition(p);
    }
}
