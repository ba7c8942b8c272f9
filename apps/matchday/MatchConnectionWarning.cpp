/*
 * Turns two bus events into a plate that is built on the first warning in a match scene, then
 * shown or hidden by one method that also tells the listener. The text shown is the state: an
 * empty string means no warning. The plate belongs to the scene while this object can outlive it,
 * so the handles are tested before use and a scene load clears a text whose plate is gone.
 */
#include "MatchConnectionWarning.h"

#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

constexpr float WIDTH = 560, HEIGHT = 120, MARGIN = 16;

// Keeps a margin on both sides of a narrow window: 1280 wide gives 560, 400 wide gives 400 - 32 =
// 368.
float PlateWidth(int width) { return std::min(WIDTH, static_cast<float>(width) - 2 * MARGIN); }

}  // namespace

MatchConnectionWarning::Box MatchConnectionWarning::Bounds(int width, int height) {
    const float w = PlateWidth(width);
    // At 1280 x 720 this is (360, 300) with a size of 560 x 120. It must agree with the centred
    // anchors and size given to the plate in onWarning.
    return {(static_cast<float>(width) - w) / 2, (static_cast<float>(height) - HEIGHT) / 2, w, HEIGHT};
}

MatchConnectionWarning::MatchConnectionWarning(GVX::EventManager& bus, int width, int height)
    : bus_(bus), width_(width), height_(height) {
    bus_.AddListener(this, &MatchConnectionWarning::onWarning);
    bus_.AddListener(this, &MatchConnectionWarning::onFound);
    // The lambda holds this object's address, so the id is kept for the destructor to remove it.
    sceneListener_ = SceneManager::AddSceneLoadedListener(
        [this](Scene& scene, LoadSceneMode mode) { onSceneLoaded(scene, mode); });
}

MatchConnectionWarning::~MatchConnectionWarning() {
    // The bus is the app controller's, which may have gone first at exit.
    if (GVX::GVXController::Instance && &GVX::GVXController::Instance->Events == &bus_) {
        bus_.RemoveListener(this, &MatchConnectionWarning::onWarning);
        bus_.RemoveListener(this, &MatchConnectionWarning::onFound);
    }
    SceneManager::RemoveSceneLoadedListener(sceneListener_);
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

void MatchConnectionWarning::onWarning(const GVX::DisconnectedWarningOpts& e) {
    if (!GVX::GVXController::IsMatchScene()) return;
    // Also true after an earlier plate went with its scene, so a later match builds a new one.
    if (!root_) {
        // A plate of the match scene, in the middle of the picture (the UI
        // counts Y up), with the warning's lines on it.
        ui::Canvas::SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
        GameObject* root = GameObject::Create("MatchConnectionWarning");
        root_ = root;
        root->AddComponent<ui::RectTransform>();
        root->AddComponent<ui::Canvas>();
        GameObject* plate = GameObject::Create("Plate", root->transform());
        auto* rt = plate->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({PlateWidth(width_), HEIGHT});
        plate->AddComponent<ui::Image>()->color = {0.62f, 0.10f, 0.10f, 0.94f};
        GameObject* line = GameObject::Create("Text", plate->transform());
        auto* lrt = line->AddComponent<ui::RectTransform>();
        lrt->SetAnchors({0, 0}, {1, 1});
        // Insets the text by 16 at the left and right and by 8 at the top and bottom.
        lrt->SetSizeDelta({-32, -16});
        auto* t = line->AddComponent<ui::Text>();
        t->fontSize = 22;
        t->bold = true;
        t->alignment = ui::TextAnchor::MiddleCenter;
        t->color = {1, 1, 1, 1};
        text_ = t;
    }
    show(e.Text);
}

void MatchConnectionWarning::onFound(const GVX::InternetConnectionFound&) { show(std::string()); }

void MatchConnectionWarning::onSceneLoaded(Scene&, LoadSceneMode) {
    // The plate went with the match scene it stood in.
    if (!root_ && !shown_.empty()) show(std::string());
}

void MatchConnectionWarning::show(const std::string& text) {
    // The plate is updated before the repeat test below, so that one just built gets its text even
    // when shown_ already holds the same words.
    if (GameObject* root = root_.get()) {
        root->SetActive(!text.empty());
        if (ui::Text* line = text_.get()) line->text = text;
    }
    if (text == shown_) return;
    // Stored before the callback runs, so a listener that asks Shown() reads the new text.
    shown_ = text;
    if (onChange) onChange(text);
}

}  // namespace game
