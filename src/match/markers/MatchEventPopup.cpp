/*
 * Keeps one shared pop-up and reuses it by switching its object on and off. Create asks Instance
 * first and builds a pop-up only when the scenes hold none, then stores it for later calls.
 */
#include "match/markers/MatchEventPopup.h"

#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

MatchEventPopup* MatchEventPopup::Instance() {
    // The search includes inactive objects, as a hidden pop-up would otherwise be missed and
    // Create would build a second.
    if (!instance_) instance_ = Object::FindObjectOfType<MatchEventPopup>(true);
    return instance_.get();
}

MatchEventPopup* MatchEventPopup::Create() {
    if (MatchEventPopup* existing = Instance()) return existing;
    GameObject* canvas = GameObject::Find(OVERLAY_CANVAS);
    const GameObject* original = canvas ? Resources::Load(POPUP_RESOURCE) : nullptr;
    if (!original) return nullptr;
    GameObject* popup = Object::Instantiate(original, canvas->transform());
    MatchEventPopup* component = popup->GetComponentInChildren<MatchEventPopup>(true);
    if (!component) component = popup->AddComponent<MatchEventPopup>();
    instance_ = component;
    return component;
}

void MatchEventPopup::ShowEvent(const std::string& text) {
    // A repeated call while the pop-up is showing just replaces the text.
    gameObject()->SetActive(true);
    for (const Handle<ui::Text>& element : textElements)
        if (ui::Text* t = element.get()) t->text = text;
}

// The object is only deactivated, so the stored handle stays usable for the next event.
void MatchEventPopup::SelfDestruct() { gameObject()->SetActive(false); }
