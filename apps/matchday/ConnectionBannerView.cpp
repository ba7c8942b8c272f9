/*
 * Builds two hidden text strips under one canvas, then mirrors the client's static banner state
 * into them. Update hands each banner's flag and text to show, which switches the strip, sets its
 * line and calls onChange when the remembered text differs. Bounds repeats the constructor's
 * layout arithmetic without reading the scene, so the two must change together.
 */
#include "ConnectionBannerView.h"

#include "net/client/ConnectionBanners.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

constexpr float TOP = 16, GAP = 8, HEIGHT = 44, MAX_WIDTH = 640, MARGIN = 16;

// A window 1280 wide gets the 640 cap; one 400 wide gets 400 - 32 = 368.
float BannerWidth(int width) { return std::min(MAX_WIDTH, static_cast<float>(width) - 2 * MARGIN); }

// A banner: a coloured strip with its line of text, anchored to the top
// edge's centre (the UI counts Y up).
GameObject* MakePanel(Transform* parent, const char* name, float top, float width, Color colour, Handle<ui::Text>& text) {
    GameObject* panel = GameObject::Create(name, parent);
    auto* rt = panel->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    // Anchor and pivot both lie on the top edge and Y counts up, so moving down takes a negative
    // offset.
    rt->SetAnchoredPosition({0, -top});
    rt->SetSizeDelta({width, HEIGHT});
    panel->AddComponent<ui::Image>()->color = colour;
    GameObject* line = GameObject::Create("Text", panel->transform());
    auto* lrt = line->AddComponent<ui::RectTransform>();
    lrt->SetAnchors({0, 0}, {1, 1});
    // The anchors stretch over the strip, so this size is relative: the line is 24 narrower than
    // its parent.
    lrt->SetSizeDelta({-24, 0});
    auto* t = line->AddComponent<ui::Text>();
    t->fontSize = 20;
    t->bold = true;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
    text = t;
    // Starting inactive agrees with the empty remembered text, so a first update that finds the
    // banner hidden reports nothing.
    panel->SetActive(false);
    return panel;
}

}  // namespace

// The opponent's banner is amber, the user's own blue.
ConnectionBannerView::Box ConnectionBannerView::Bounds(Banner banner, int width, int height) {
    (void)height;
    const float w = BannerWidth(width);
    // The lower banner stays at 16 + 44 + 8 = 68 even while the upper one is hidden.
    const float top = banner == Banner::Opponent ? TOP : TOP + HEIGHT + GAP;
    return {(static_cast<float>(width) - w) / 2, top, w, HEIGHT};
}

ConnectionBannerView::ConnectionBannerView(int width, int height) {
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    GameObject* root = GameObject::Create("ConnectionBanners");
    root_ = root;
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    const float w = BannerWidth(width);
    opponent_.object = MakePanel(root->transform(), "DisconnectionUI", TOP, w, {0.80f, 0.45f, 0.05f, 0.92f},
                                 opponent_.text);
    reconnecting_.object = MakePanel(root->transform(), "ReconnectingUI", TOP + HEIGHT + GAP, w,
                                     {0.10f, 0.30f, 0.75f, 0.92f}, reconnecting_.text);
    DisconnectionUI::present = true;
    ReconnectingUI::present = true;
}

ConnectionBannerView::~ConnectionBannerView() {
    DisconnectionUI::Reset();
    ReconnectingUI::Hide();
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

void ConnectionBannerView::show(Banner which, Panel& panel, bool visible, const std::string& text) {
    GameObject* object = panel.object.get();
    ui::Text* line = panel.text.get();
    if (!object || !line) return;
    // Hidden counts as empty text, so hiding a banner that had text reports one change, with an
    // empty string.
    const std::string now = visible ? text : std::string();
    if (object->activeSelf() != visible) object->SetActive(visible);
    line->text = now;
    if (now == panel.shown) return;
    // Stored before the callback runs, so a listener calling Shown reads the new text.
    panel.shown = now;
    if (onChange) onChange(which, now);
}

void ConnectionBannerView::Update() {
    show(Banner::Opponent, opponent_, DisconnectionUI::shown, DisconnectionUI::text);
    show(Banner::Reconnecting, reconnecting_, ReconnectingUI::DisplayingMessage, ReconnectingUI::text);
}

std::string ConnectionBannerView::Shown(Banner banner) const {
    return banner == Banner::Opponent ? opponent_.shown : reconnecting_.shown;
}

}  // namespace game
