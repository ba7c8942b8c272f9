/*
 * Keeps the tab systems in a registry by id and runs the actions of their buttons. InitTabSystems
 * registers each accepted system before generating its content, Find looks one up, and OnDestroy
 * takes it out again. Opening a button runs only its own OnTabOpen list; the other tabs close when
 * one of those actions calls OnButtonSelect.
 */
#include "match/overlay/TabSystem.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace overlay {

namespace {
// The map does not own the systems, so each has to remove itself when destroyed.
std::map<std::string, TabSystem*>& Registry() {
    static std::map<std::string, TabSystem*> systems;
    return systems;
}
}  // namespace

void TabSystemButton::Awake() {
    if (auto* button = gameObject()->GetComponent<ui::Button>()) button->onClick.AddListener([this] { Open(); });
}

void TabSystemButton::Open() {
    // Runs a copy, so an action may add to or clear the button's list without upsetting the loop.
    const auto actions = OnTabOpen;
    for (const auto& a : actions)
        if (a) a();
}

void TabSystemButton::Close() {
    const auto actions = OnTabClose;
    for (const auto& a : actions)
        if (a) a();
}

void TabsBlue::AddTab(TabSystemButton* tab) {
    if (std::find(tabs.begin(), tabs.end(), tab) == tabs.end()) tabs.push_back(tab);
}

void TabSystem::OnButtonSelect(TabSystemButton* pressed) {
    // Buttons whose tab is not open are closed too, so close actions must tolerate that.
    for (const auto& [name, button] : MyButtons)
        if (button && button != pressed) button->Close();
}

void TabSystem::InitTabSystems() {
    for (TabSystem* system : Object::FindObjectsOfType<TabSystem>(true)) {
        const std::string id = system->TabSystemID();
        if (auto at = Registry().find(id); at != Registry().end() && at->second != system) {
            Debug::LogError("TAB SYSTEM ID " + id + " ALREADY EXISTS");
            continue;
        }
        Registry()[id] = system;
        system->GenerateContent();
    }
}

TabSystem* TabSystem::Find(const std::string& id) {
    auto at = Registry().find(id);
    return at == Registry().end() ? nullptr : at->second;
}

void TabSystem::OnDestroy() {
    auto at = Registry().find(TabSystemID());
    // A system refused for a duplicate id must not erase the entry of the one that holds it.
    if (at != Registry().end() && at->second == this) Registry().erase(at);
}

}  // namespace overlay
