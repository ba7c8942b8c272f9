/*
 * InitTabSystems enters each system in a shared registry and lets it generate its content.
 * GenerateButton clones the template and wires the copy: a click raises OnTabOpen, which calls
 * OnButtonSelect, which raises OnTabClose on the other buttons. The registry holds plain pointers,
 * so OnDestroy takes a system's entry out.
 */
#include "ui/widgets/TabSystem.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ui::Button* TabSystemButton::GetButton() const { return gameObject()->GetComponent<ui::Button>(); }

// The listener's number is kept so that GenerateButton can remove the copy of it that a clone
// brings along.
void TabSystemButton::Awake() {
    if (ui::Button* button = GetButton()) clickListener_ = button->onClick.AddListener([this] { OnTabOpen.Invoke(); });
}

std::map<std::string, TabSystem*>& TabSystem::Registry() {
    // Created on first use, so it doesn't depend on the order in which other statics are set up.
    static std::map<std::string, TabSystem*> systems;
    return systems;
}

TabSystem* TabSystem::Find(const std::string& id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

void TabSystem::AddToTabSystems() {
    const std::string id = TabSystemID();
    if (Registry().contains(id)) {
        Debug::LogError("TAB SYSTEM ID " + id + " ALREADY EXISTS");
        return;
    }
    Registry()[id] = this;
}

void TabSystem::InitTabSystems() {
    for (TabSystem* system : FindObjectsOfType<TabSystem>(true)) {
        system->AddToTabSystems();
        // Runs for a system whose id was refused as well; it just can't be found by that id.
        system->GenerateContent();
    }
}

void TabSystem::OnDestroy() {
    auto it = Registry().find(TabSystemID());
    // The pointer is compared too, so destroying a refused duplicate doesn't remove the system
    // that holds the id.
    if (it != Registry().end() && it->second == this) Registry().erase(it);
}

TabSystemButton* TabSystem::GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick) {
    if (!ButtonTemplate) return nullptr;
    GameObject* clone = Instantiate(ButtonTemplate, ButtonParent ? ButtonParent : transform(), false);
    auto* button = clone->GetComponent<TabSystemButton>();
    if (!button) return nullptr;
    // A woken template's own click listener came along with the copy.
    const auto* original = ButtonTemplate->GetComponent<TabSystemButton>();
    // The copied listener still points at the template's button component, so without this a click
    // on the clone would raise the template's OnTabOpen as well.
    if (original && original->clickListener() && button->GetButton())
        button->GetButton()->onClick.RemoveListener(original->clickListener());
    // Tested after the removal above, so a clone refused for its name has already lost the
    // template's action.
    if (MyButtons.contains(content.ButtonName)) return nullptr;
    MyButtons[content.ButtonName] = button;
    button->SetupTabButton(this);
    Handle<TabSystemButton> self(button);
    // Added ahead of the caller's action, which comes second in the same signal.
    button->OnTabOpen.AddListener([this, self] {
        if (self) OnButtonSelect(self.get());
    });
    if (onButtonClick) button->OnTabOpen.AddListener(std::move(onButtonClick));
    return button;
}

// A null argument matches no button, so every registered tab is closed.
void TabSystem::OnButtonSelect(TabSystemButton* pressed) {
    for (auto& [name, button] : MyButtons)
        if (button != pressed && button) button->OnTabClose.Invoke();
}

void TabSystem_SettingsOption::SetTitle(const std::string& title) {
    if (settingTitle) settingTitle->text = title;
    tabSystemID = title;
}

TabSystemButton* TabSystem_SettingsOption::GenerateButton(const ButtonContent& content,
                                                          std::function<void()> onButtonClick) {
    TabSystemButton* button = TabSystem::GenerateButton(content, std::move(onButtonClick));
    // The caption is written only for an accepted button. The search includes inactive children.
    if (button)
        if (auto* caption = button->gameObject()->GetComponentInChildren<ui::Text>(true)) caption->text = content.ButtonName;
    return button;
}

// Replaces the base version without calling it, so it raises OnTabClose itself while it recolours
// the buttons.
void TabSystem_SettingsOption::OnButtonSelect(TabSystemButton* pressed) {
    if (pressed)
        if (auto* image = pressed->gameObject()->GetComponentInChildren<ui::Image>(true)) image->color = Chosen;
    for (auto& [name, button] : MyButtons) {
        if (!button || button == pressed) continue;
        button->OnTabClose.Invoke();
        if (auto* image = button->gameObject()->GetComponentInChildren<ui::Image>(true)) image->color = NotChosen;
    }
}
