/*
 * Builds the views' pieces in layers: images sit on a rectangle from MakeRect, texts on one from
 * FillRect. Each helper creates a new child object under the given parent and returns the
 * component just added, which the caller can go on to adjust.
 */
#include "match/stats/views/ViewParts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace stats {

ui::RectTransform* MakeRect(Transform* parent, const std::string& name, ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, offsets run from matching corners: anchor (1, 1) and pos (-10,
    // -10) leave a gap of 10 to the parent's top right corner.
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

ui::RectTransform* FillRect(Transform* parent, const std::string& name, float inset) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    // With stretched anchors the size delta is added to the parent's size: an inset of 5 in a
    // parent 200 wide gives -10, so 190.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    return rt;
}

ui::Image* MakeImage(Transform* parent, const std::string& name, ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 size,
                     Color colour) {
    ui::Image* img = MakeRect(parent, name, anchor, pos, size)->gameObject()->AddComponent<ui::Image>();
    img->color = colour;
    return img;
}

std::string DecimalText(double value) {
    char buf[32];
    // Six significant digits at most, trailing zeros dropped: 2.50 gives "2.5", but 1234567 gives
    // "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

ui::Text* MakeText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color colour) {
    ui::Text* t = FillRect(parent, name)->gameObject()->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = ui::TextAnchor::MiddleCenter;
    // A label must not catch the pointer, or it would take the clicks meant for the control it
    // lies on.
    t->raycastTarget = false;
    return t;
}

}  // namespace stats
