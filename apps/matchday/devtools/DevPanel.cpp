/*
 * Builds widgets in code under one canvas that outlives scene changes. Placement rests on place(),
 * which turns top-left, y-down window pixels into the toolkit's bottom-left, y-up positions using
 * the canvas height. A parent passed to a widget method therefore has to cover the whole canvas,
 * as a root from Root() does, or a Layer() directly under one. Parts inside a widget, such as a
 * caption, check mark or typed text, have a smaller parent, so their rectangles are set again
 * after place().
 */
#include "devtools/DevPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace game::dev {

DevPanel::DevPanel(int width, int height) : width_(width), height_(height) {
    canvas_ = GameObject::Create("DeveloperTools");
    auto* rt = canvas_->AddComponent<ui::RectTransform>();
    // With both anchors and the pivot at the bottom-left corner, the size delta is the plain size
    // in pixels; place() relies on the same setup.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    // Above the game's panels and the menu shell's modals.
    auto* canvas = canvas_->AddComponent<ui::Canvas>();
    canvas->sortingLayerName = "Modal";
    canvas->sortingOrder = 31000;
    // The canvas has to survive scene loads, since canvas_ is created once here and each later
    // root hangs under it.
    Object::DontDestroyOnLoad(canvas_);
}

GameObject* DevPanel::place(GameObject* parent, const std::string& name, float x, float y, float w, float h) const {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    // Flips y: on a 720 pixel high canvas, a widget at y 10 with height 40 gets its bottom edge at
    // 720 - 10 - 40 = 670. The height used is the canvas's, not the parent's, so the result holds
    // only under a full-size parent.
    rt->SetAnchoredPosition({x, static_cast<float>(height_) - y - h});
    rt->SetSizeDelta({w, h});
    return go;
}

GameObject* DevPanel::Root(const std::string& name) {
    GameObject* root = place(canvas_, name, 0, 0, static_cast<float>(width_), static_cast<float>(height_));
    // The last sibling is drawn over the earlier ones, so the newest root covers older panels.
    root->transform()->SetAsLastSibling();
    return root;
}

// Takes the caller's pointer by reference and clears it, so a second call, or one for a root never
// built, does nothing.
void DevPanel::Destroy(GameObject*& root) {
    if (root) Object::Destroy(root);
    root = nullptr;
}

GameObject* DevPanel::Layer(GameObject* parent, const std::string& name) const {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the layer over its parent, so
    // widgets in a layer use the same coordinates as widgets directly under the root.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    return go;
}

void DevPanel::Backdrop(GameObject* parent, float x, float y, float w, float h, Color colour) const {
    place(parent, "Backdrop", x, y, w, h)->AddComponent<ui::Image>()->color = colour;
}

ui::Text* DevPanel::Label(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                          const std::string& text, float size, Color colour) const {
    auto* t = place(parent, name, x, y, w, h)->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    t->alignment = ui::TextAnchor::UpperLeft;
    // Text takes no taps, so a caption does not block the button it lies on.
    t->raycastTarget = false;
    return t;
}

ui::Button* DevPanel::Button(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                             const std::string& label, std::function<void()> onClick) const {
    GameObject* go = place(parent, name, x, y, w, h);
    go->AddComponent<ui::Image>()->color = {0.95f, 0.78f, 0.2f, 1};
    auto* button = go->AddComponent<ui::Button>();
    // The callback is moved into the listener, which then owns it. An empty one is accepted:
    // calling an empty std::function would throw, hence the test.
    button->onClick.AddListener([f = std::move(onClick)] {
        if (f) f();
    });
    // The font is half the button's height, so a 40 pixel button gets size 20. Label() places the
    // caption by canvas height, which is wrong inside a button, so the lines below stretch it over
    // the button instead.
    ui::Text* t = Label(go, "Label", 0, 0, w, h, label, h * 0.5f, {0.08f, 0.08f, 0.1f, 1});
    auto* trt = t->gameObject()->GetComponent<ui::RectTransform>();
    trt->SetAnchors({0, 0}, {1, 1});
    trt->SetAnchoredPosition({0, 0});
    trt->SetSizeDelta({0, 0});
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->bold = true;
    return button;
}

ui::Toggle* DevPanel::Toggle(GameObject* parent, const std::string& name, float x, float y, float size, bool on,
                             std::function<void(bool)> onChange) const {
    GameObject* go = place(parent, name, x, y, size, size);
    go->AddComponent<ui::Image>()->color = {0.85f, 0.85f, 0.85f, 1};
    // The mark leaves a fifth of the size free on each side: a 50 pixel toggle gets a 30 pixel
    // mark with 10 pixel margins.
    auto* check = place(go, "Checkmark", size * 0.2f, size * 0.2f, size * 0.6f, size * 0.6f)->AddComponent<ui::Image>();
    check->color = {0.1f, 0.65f, 0.25f, 1};
    // Placed inside the toggle's own rectangle: its y counts from the toggle's top.
    auto* crt = check->gameObject()->GetComponent<ui::RectTransform>();
    crt->SetAnchoredPosition({size * 0.2f, size * 0.2f});
    auto* toggle = go->AddComponent<ui::Toggle>();
    toggle->graphic = check;
    // Sets the starting state silently, so rebuilding a panel does not report a change nobody
    // made.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.AddListener([f = std::move(onChange)](bool value) {
        if (f) f(value);
    });
    return toggle;
}

ui::InputField* DevPanel::Field(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                                const std::string& text, std::function<void(const std::string&)> onEnd) const {
    GameObject* go = place(parent, name, x, y, w, h);
    go->AddComponent<ui::Image>()->color = {0.93f, 0.93f, 0.9f, 1};
    ui::Text* t = Label(go, "Text", 0, 0, w, h, "", h * 0.55f, {0.05f, 0.05f, 0.08f, 1});
    auto* trt = t->gameObject()->GetComponent<ui::RectTransform>();
    trt->SetAnchors({0, 0}, {1, 1});
    trt->SetAnchoredPosition({0, 0});
    // The left edge stays at the field's edge and the width is 8 pixels less than the field's,
    // which leaves the gap on the right.
    trt->SetSizeDelta({-8, 0});
    t->alignment = ui::TextAnchor::MiddleLeft;
    auto* field = go->AddComponent<ui::InputField>();
    field->textComponent = t;
    field->SetTextWithoutNotify(text);
    field->onEndEdit.AddListener([f = std::move(onEnd)](const std::string& value) {
        if (f) f(value);
    });
    return field;
}

}  // namespace game::dev
