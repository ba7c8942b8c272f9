/*
 * Both helpers create a child object with its own RectTransform: one pins it to a fixed box, the
 * other stretches it over its parent.
 */
#include "WindowBox.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

GameObject* PlaceBox(const char* name, Transform* parent, const WindowBox& box) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rt = object->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // Anchors and pivot are all the parent's top-left corner, so only Y changes sign: a box at x
    // 100, y 40 goes to (100, -40).
    rt->SetAnchoredPosition({box.x, -box.y});
    rt->SetSizeDelta({box.width, box.height});
    return object;
}

ui::Text* FillingLabel(GameObject* parent, const std::string& text, int size, float inset) {
    GameObject* line = GameObject::Create("Text", parent->transform());
    auto* rt = line->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is relative to the parent's: an inset of 10 in a parent 200
    // wide leaves 180, centred.
    rt->SetSizeDelta({-2 * inset, 0});
    auto* t = line->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = true;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
    return t;
}

}  // namespace game
