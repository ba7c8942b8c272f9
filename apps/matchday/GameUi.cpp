/*
 * Builds panels as trees of UI objects under one canvas that is kept across scene loads. A screen
 * and a modal each hold one tree; showing a new one destroys the old tree and builds afresh, so a
 * panel's content is fixed once built. Layout is worked out in window pixels counted from the top,
 * and a helper turns that into the toolkit's upward coordinates. Buttons take their places from
 * the same static function that callers outside can ask.
 */
#include "GameUi.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr float BUTTON_W = 360, BUTTON_H = 64;

// A rectangle placed by its top-left corner in window pixels.
ui::RectTransform* place(GameObject* parent, const std::string& name, float x, float yTop, float w, float h,
                         float screenHeight) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    // Anchor and pivot sit at the bottom-left and y counts up, so the top edge is flipped: in a
    // 720 high window a box 64 high at 100 from the top gets y = 720 - 100 - 64 = 556.
    rt->SetAnchoredPosition({x, screenHeight - yTop - h});
    rt->SetSizeDelta({w, h});
    return rt;
}

ui::Image* image(GameObject* parent, const std::string& name, float x, float yTop, float w, float h, float sh,
                 Color colour) {
    auto* img = place(parent, name, x, yTop, w, h, sh)->gameObject()->AddComponent<ui::Image>();
    img->color = colour;
    return img;
}

ui::Text* text(GameObject* parent, const std::string& name, float x, float yTop, float w, float h, float sh,
               const std::string& value, float size, bool bold, Color colour = {1, 1, 1, 1}) {
    auto* t = place(parent, name, x, yTop, w, h, sh)->gameObject()->AddComponent<ui::Text>();
    t->text = value;
    t->fontSize = size;
    t->bold = bold;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = colour;
    // Text takes no part in hit tests, so it cannot catch a press meant for what lies under it.
    t->raycastTarget = false;
    return t;
}

}  // namespace

GameUi::GameUi(int width, int height) : width_(width), height_(height) {
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    canvas_ = GameObject::Create("GameUi");
    canvas_->AddComponent<ui::RectTransform>();
    // Above the menu shell's canvases (its modals sort up from 0).
    auto* canvas = canvas_->AddComponent<ui::Canvas>();
    canvas->sortingLayerName = "Modal";
    canvas->sortingOrder = 30000;
    canvas_->AddComponent<ui::EventSystem>();
    Object::DontDestroyOnLoad(canvas_);
}

ui::Vec2 GameUi::ButtonCentre(int index, int width, int height) {
    // At 1280 x 720 button 0 is centred at (640, 446.4) and button 1 at 530.4, which leaves 20
    // pixels between buttons 64 high.
    return {static_cast<float>(width) / 2.0f, static_cast<float>(height) * 0.62f + static_cast<float>(index) * 84.0f};
}

// Takes the pointer by reference so that it is nulled along with the destroy; modalOpen() reads
// that null as closed.
void GameUi::clear(GameObject*& root) {
    if (root) Object::Destroy(root);
    root = nullptr;
}

GameObject* GameUi::build(const Panel& panel, GameObject* parent, bool modal) {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    GameObject* root = place(parent, panel.name, 0, 0, w, h, h)->gameObject();
    if (modal) {
        // Dims and blocks what is behind.
        root->AddComponent<ui::Image>()->color = {0, 0, 0, 0.6f};
        image(root, "Modal_Template", w * 0.16f, h * 0.08f, w * 0.68f, h * 0.86f, h, {0.12f, 0.14f, 0.2f, 1});
    } else {
        root->AddComponent<ui::Image>()->color = {0.07f, 0.2f, 0.13f, 1};
        image(root, "TopBar", 0, 0, w, 8, h, {0.95f, 0.78f, 0.2f, 1});
    }
    text(root, "Title", 0, h * 0.12f, w, 60, h, panel.title, 40, true);
    // Lines step by 36 from a quarter of the height. At 720 high, six lines run from 180 to 394,
    // just above the first button's top edge at 414.4.
    for (std::size_t i = 0; i < panel.lines.size(); ++i)
        text(root, "Line" + std::to_string(i), 0, h * 0.25f + static_cast<float>(i) * 36.0f, w, 34, h, panel.lines[i], 24,
             false);
    for (std::size_t i = 0; i < panel.buttons.size(); ++i) {
        const ui::Vec2 c = ButtonCentre(static_cast<int>(i), width_, height_);
        auto* rt = place(root, "Button" + std::to_string(i), c.x - BUTTON_W / 2, c.y - BUTTON_H / 2, BUTTON_W, BUTTON_H, h);
        rt->gameObject()->AddComponent<ui::Image>()->color = {0.95f, 0.78f, 0.2f, 1};
        auto* button = rt->gameObject()->AddComponent<ui::Button>();
        // The Panel dies when ShowScreen or ShowModal returns, so the listener keeps its own copy
        // of the callback. A button may have none: calling an empty std::function would throw.
        const auto action = panel.buttons[i].onClick;
        button->onClick.AddListener([action] {
            if (action) action();
        });
        auto* label = rt->gameObject();
        GameObject* t = GameObject::Create("Label", label->transform());
        auto* trt = t->AddComponent<ui::RectTransform>();
        // Anchors at both corners with no size delta make the label cover the button.
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetSizeDelta({0, 0});
        auto* tt = t->AddComponent<ui::Text>();
        tt->text = panel.buttons[i].label;
        tt->fontSize = 26;
        tt->bold = true;
        tt->alignment = ui::TextAnchor::MiddleCenter;
        tt->color = {0.08f, 0.08f, 0.1f, 1};
        tt->raycastTarget = false;
    }
    return root;
}

void GameUi::ShowScreen(Panel panel) {
    clear(screen_);
    screenName_ = panel.name;
    screen_ = build(panel, canvas_, false);
    // A modal stays over the new screen.
    if (modal_) modal_->transform()->SetAsLastSibling();
}

void GameUi::ClearScreen() {
    clear(screen_);
    screenName_.clear();
}

void GameUi::ShowModal(Panel panel) {
    // Modals do not stack: a second one replaces the first.
    clear(modal_);
    modalName_ = panel.name;
    modal_ = build(panel, canvas_, true);
}

void GameUi::SetVisible(bool visible) {
    // Hiding keeps both panels and their names, so modalOpen() can be true while nothing is drawn.
    if (canvas_->activeSelf() != visible) canvas_->SetActive(visible);
}

void GameUi::CloseModal() {
    clear(modal_);
    modalName_.clear();
}

}  // namespace game
