/*
 * Keeps a shared map from each enabled instance to a closure that recolours it, so one static call
 * reaches them all. Enabling adds the entry and disabling removes it. Each recolouring rebuilds
 * the row list from the active children before it paints or hides anything.
 */
#include "ui/widgets/AlternateRowColours.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

std::map<AlternateRowColours*, std::function<void()>>& AlternateRowColours::Subscribed() {
    static std::map<AlternateRowColours*, std::function<void()>> instances;
    return instances;
}

// Assigning by key means that enabling twice still leaves a single entry.
void AlternateRowColours::OnEnable() { Subscribed()[this] = [this] { ApplyAlternateColours(); }; }
void AlternateRowColours::OnDisable() { Subscribed().erase(this); }

void AlternateRowColours::ApplyAlternativeRows() {
    // A copy: a recolouring may enable or disable instances.
    const auto instances = Subscribed();
    for (const auto& [instance, recolour] : instances) recolour();
}

void AlternateRowColours::ApplyAlternateColours() {
    children.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        if (go->name == "NoPlayerInfo" || go->name == "NoStats") {
            NoStats = true;
            continue;
        }
        children.push_back(go);
    }
    if (NoStats) {
        for (GameObject* row : children) row->SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* image = children[i]->GetComponent<ui::Image>();
        if (!image) continue;
        // An empty OriginalImage leaves the sprites alone. Of three rows, index 2 gets LastImage,
        // as 2 + 1 == 3.
        if (!OriginalImage.empty()) image->sprite = i + 1 == children.size() ? LastImage : OriginalImage;
        // Parity counts collected rows only, so inactive children do not upset the alternation.
        image->color = i % 2 == 0 ? Colour1 : Colour2;
    }
}
