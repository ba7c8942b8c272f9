#include "devtools/DisplaySettingsPanel.h"

#include "devtools/DevPanel.h"

#include "app/core/Translation.h"
#include "app/launch/AudioController.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cctype>

namespace game::dev {

namespace {

using Settings = GVX::SoundSettings;

std::string caption(const char* key) {
    std::string s = Translation::GetText(key);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A row: its label, and the settings button "Button" (caption "Button/Text").
GameObject* row(DevPanel& panel, GameObject* root, const char* name, float y, const char* label,
                std::function<void(GameObject*)> toggle) {
    GameObject* holder = panel.Layer(root, name);
    panel.Label(holder, "Label", 70, y + 12, 260, 30, label, 24);
    ui::Button* button = panel.Button(holder, "Button", 360, y, 220, 54, "", [holder, toggle = std::move(toggle)] {
        toggle(holder);
    });
    if (Transform* text = button->transform()->Find("Label")) text->gameObject()->name = "Text";
    return holder;
}

}  // namespace

void DisplaySettingsPanel::Open() {
    if (root_) return;
    root_ = panel_.Root(Name);
    panel_.Backdrop(root_, 40, 40, 580, 240, {0.08f, 0.1f, 0.14f, 0.96f});
    panel_.Label(root_, "Title", 70, 56, 500, 34, "Display settings", 28);
    GameObject* images = row(panel_, root_, "Images", 110, "Player images", [](GameObject* button) {
        Settings::ToggleImages(button);
        Debug::Log("display settings: \"IMAGES\" " + std::to_string(Preferences::GetInt("IMAGES", 0)));
    });
    GameObject* shadows = row(panel_, root_, "Shadows", 190, "Shadows", [](GameObject* button) {
        Settings::ToggleShadows(button);
        Debug::Log("display settings: \"ShadowsEnabled\" " + std::to_string(Preferences::GetInt("ShadowsEnabled", 0)));
    });
    // Drawn as the stored values stand.
    const bool imagesOn = Preferences::GetInt("IMAGES", 0) == 0;
    Settings::Show(images, imagesOn ? Settings::Caption{caption("on"), "009D05FF"}
                                    : Settings::Caption{caption("data-saving"), "8B0000FF"});
    const bool shadowsOn = Preferences::GetInt("ShadowsEnabled", 0) != 0;
    Settings::Show(shadows, shadowsOn ? Settings::Caption{caption("on"), "009D05FF"}
                                      : Settings::Caption{caption("off"), "8B0000FF"});
}

void DisplaySettingsPanel::Close() { panel_.Destroy(root_); }

}  // namespace game::dev
