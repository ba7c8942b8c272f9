/*
 * Shows two stored display preferences as coloured buttons in an ImGui window. Open reads the
 * preferences into captions, Draw shows those captions, and a press replaces one with what the
 * settings toggle returns. The captions are not read again while the window is open, so a
 * preference changed elsewhere shows up only at the next Open.
 */
#include "devtools/DisplaySettingsPanel.h"

#include "devtools/DevGui.h"

#include "app/core/Translation.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"

#include <imgui.h>

#include <cctype>

namespace game::dev {

namespace {

using Settings = GVX::SoundSettings;

std::string caption(const char* key) {
    std::string s = Translation::GetText(key);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes of accented letters can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A row: its label, and the settings button in its caption's colour; true when pressed.
bool row(const char* name, const char* label, float y, const Settings::Caption& shown) {
    ImGui::SetCursorPos(ImVec2(30, y + 14));
    ImGui::TextUnformatted(label);
    ImGui::SetCursorPos(ImVec2(320, y));
    const Color c = Settings::ColourOf(shown.colourHex);
    const ImVec4 colour(c.r, c.g, c.b, 1);
    // Hovered and pressed states get the same colour, so the button's colour tells only the
    // setting's state. The three pushes must match the count popped below.
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, colour);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, colour);
    // ImGui hides what follows "##" but uses it in the button's identity; both rows can show the
    // same "on" caption and would otherwise clash.
    const bool pressed = ImGui::Button((shown.text + "##" + name).c_str(), ImVec2(220, 54));
    ImGui::PopStyleColor(3);
    DevGui::Mark(std::string("display.") + name);
    return pressed;
}

}  // namespace

void DisplaySettingsPanel::Open() {
    open_ = true;
    // The two preferences run opposite ways: for IMAGES 0 means on, for ShadowsEnabled 0 means
    // off. With nothing stored, images are on and shadows off.
    const bool imagesOn = Preferences::GetInt("IMAGES", 0) == 0;
    images_ = imagesOn ? Settings::Caption{caption("on"), "009D05FF"} : Settings::Caption{caption("data-saving"), "8B0000FF"};
    const bool shadowsOn = Preferences::GetInt("ShadowsEnabled", 0) != 0;
    shadows_ = shadowsOn ? Settings::Caption{caption("on"), "009D05FF"} : Settings::Caption{caption("off"), "8B0000FF"};
}

void DisplaySettingsPanel::Draw() {
    if (!open_) return;
    // Applied only when the window appears, so it can be dragged while open and returns to this
    // place when opened again.
    ImGui::SetNextWindowPos(ImVec2(40, 40), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(580, 240), ImGuiCond_Appearing);
    bool stays = true;
    ImGui::Begin("Display settings###DisplaySettingsModal", &stays, ImGuiWindowFlags_NoCollapse);
    if (row("Images", "Player images", 60, images_)) {
        images_ = Settings::ToggleImages();
        Debug::Log("display settings: \"IMAGES\" " + std::to_string(Preferences::GetInt("IMAGES", 0)));
    }
    if (row("Shadows", "Shadows", 140, shadows_)) {
        shadows_ = Settings::ToggleShadows();
        Debug::Log("display settings: \"ShadowsEnabled\" " + std::to_string(Preferences::GetInt("ShadowsEnabled", 0)));
    }
    // ImGui needs End for each Begin, whatever Begin returned, so the close box is acted on only
    // afterwards.
    ImGui::End();
    if (!stays) Close();
}

}  // namespace game::dev
