/*
 * Turns a Place into a live rectangle and puts an image or a text on it. MakeImage and MakeText
 * both go through MakeRect, so anchors, pivot, position and size are applied in one spot.
 */
#include "ui/widgets/WidgetBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace widgets {

Place Place::Fill(float margin) {
    // The size counts from the anchors' span, so a margin of 8 gives -16 on each axis: 8 off each
    // side.
    return Place{{0, 0}, {1, 1}, {0, 0}, {-2 * margin, -2 * margin}, {0.5f, 0.5f}};
}

Place Place::At(ui::Vec2 anchor, ui::Vec2 size, ui::Vec2 offset) {
    // Equal anchors span nothing, so the size is the box's full size.
    return Place{anchor, anchor, offset, size, {0.5f, 0.5f}};
}

Place Place::Row(float bottom, float top, float margin) {
    return Place{{0, bottom}, {1, top}, {0, 0}, {-2 * margin, 0}, {0.5f, 0.5f}};
}

GameObject* MakeRect(Transform* parent, const std::string& name, const Place& place) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetAnchoredPosition(place.position);
    rt->SetSizeDelta(place.size);
    return go;
}

ui::Image* MakeImage(Transform* parent, const std::string& name, const Place& place, Color colour) {
    auto* image = MakeRect(parent, name, place)->AddComponent<ui::Image>();
    image->color = colour;
    return image;
}

ui::Text* MakeText(Transform* parent, const std::string& name, const Place& place, const std::string& text,
                   float fontSize, Color colour, ui::TextAnchor alignment, bool bold) {
    auto* t = MakeRect(parent, name, place)->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = alignment;
    t->bold = bold;
    // Labels take no raycasts, so they don't catch clicks meant for what lies behind them.
    t->raycastTarget = false;
    t->horizontalOverflow = ui::HorizontalOverflow::Overflow;
    return t;
}

}  // namespace widgets
