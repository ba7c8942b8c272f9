/*
 * Builds the panel's scene objects once, in the constructor, and afterwards changes only their
 * text, colours, active state and listeners in Redraw, which reads the inherited model. Clicks run
 * the other way: the arrows call the inherited paging methods, which come back to Redraw through
 * Refresh, and the action buttons run the model's callbacks. Only the root is held by a handle;
 * the other views are plain pointers to objects beneath it and are usable only while it exists.
 */
#include "match/assistant/AssistantPanelView.h"

#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float WIDTH = 380, HEIGHT = 190, MARGIN = 16;

// A child of `parent` placed from the parent's top-left corner (the UI counts Y up).
GameObject* Place(const char* name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    // With both anchors on one point the size delta is the plain size, and y is negated below so
    // that callers can count downwards.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return go;
}

ui::Text* AddText(GameObject* go, int size, bool bold, ui::TextAnchor anchor) {
    auto* t = go->AddComponent<ui::Text>();
    t->fontSize = size;
    t->bold = bold;
    t->alignment = anchor;
    t->color = {1, 1, 1, 1};
    return t;
}

// A button: a coloured plate with its label filling it.
ui::Image* AddButton(GameObject* go, const std::string& label, ui::Text** text = nullptr) {
    auto* plate = go->AddComponent<ui::Image>();
    plate->color = AssistantPanelView::BUTTON_COLOUR;
    go->AddComponent<ui::Button>();
    GameObject* l = GameObject::Create("Label", go->transform());
    auto* rt = l->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // The anchors stretch the label over the plate, so this is a difference from the plate's size:
    // a plate 32 wide gets a label 24 wide.
    rt->SetSizeDelta({-8, 0});
    ui::Text* t = AddText(l, 15, true, ui::TextAnchor::MiddleCenter);
    t->text = label;
    if (text) *text = t;
    return plate;
}

}  // namespace

AssistantPanelView::AssistantPanelView(Transform* parent) {
    GameObject* root = GameObject::Create("AssistantPanel", parent);
    root_ = root;
    auto* rt = root->AddComponent<ui::RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({-MARGIN, -MARGIN});
    rt->SetSizeDelta({WIDTH, HEIGHT});
    root->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 0.85f};
    Transform* t = root->transform();
    header_ = AddText(Place("Header", t, 12, 6, WIDTH - 24, 28), 18, true, ui::TextAnchor::MiddleLeft);
    header_->text = Translation::GetText(headerText);
    previous_ = AddButton(Place("PreviousShout", t, WIDTH - 130, 8, 32, 26), "<");
    counter_ = AddText(Place("ShoutDisplayed", t, WIDTH - 96, 6, 60, 30), 16, true, ui::TextAnchor::MiddleCenter);
    next_ = AddButton(Place("NextShout", t, WIDTH - 42, 8, 32, 26), ">");
    // These listeners capture this, so they rely on the destructor destroying the objects that
    // hold them.
    previous_->GetComponent<ui::Button>()->onClick.AddListener([this] { OnPreviousShoutClick(); });
    next_->GetComponent<ui::Button>()->onClick.AddListener([this] { OnNextShoutClick(); });
    card_ = Place("DisplayParent", t, 0, 40, WIDTH, HEIGHT - 40);
    Transform* c = card_->transform();
    time_ = AddText(Place("TimeText", c, 12, 0, 80, 24), 15, true, ui::TextAnchor::MiddleLeft);
    time_->color = {1.0f, 0.85f, 0.2f, 1.0f};
    message_ = AddText(Place("MessageText", c, 12, 26, WIDTH - 24, 74), 16, false, ui::TextAnchor::UpperLeft);
    for (std::size_t i = 0; i < actionButtons_.size(); ++i) {
        // Gives (380 - 36) / 2 = 172, so the buttons start at 12 and 196 and the second ends at
        // 368, leaving 12 free at the right.
        const float w = (WIDTH - 36) / 2;
        actionButtons_[i] = Place(i == 0 ? "ActionFirst" : "ActionSecond", c, 12 + static_cast<float>(i) * (w + 12),
                                  104, w, 36);
        AddButton(actionButtons_[i], "", &actionLabels_[i]);
        actionClicks_[i] = actionButtons_[i]->GetComponent<ui::Button>();
    }
    // Must come last, since Redraw uses the views created above. Called from a constructor, it
    // runs this class's version.
    Redraw();
}

AssistantPanelView::~AssistantPanelView() {
    // The handle gives null if the root has already gone, for example along with its parent, and
    // then nothing is left to destroy.
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

bool AssistantPanelView::cardShown() const { return card_->activeSelf(); }

int AssistantPanelView::actionButtonsShown() const {
    int n = 0;
    for (GameObject* b : actionButtons_) n += b->activeSelf() ? 1 : 0;
    return n;
}

void AssistantPanelView::Redraw() {
    // Grey is only a colour here: the button still takes clicks, and the paging methods themselves
    // do nothing at either end.
    previous_->color = previousGreyed ? GREYED_COLOUR : BUTTON_COLOUR;
    next_->color = nextGreyed ? GREYED_COLOUR : BUTTON_COLOUR;
    const AssistantManagerActionPtr shown = Displayed();
    card_->SetActive(visible && shown);
    counter_->text = CounterText();
    // A hidden card keeps its old text and buttons; the next action shown overwrites them.
    if (!visible || !shown) return;
    time_->text = TimeText();
    message_->text = shown->GetMessageToDisplay();
    for (std::size_t i = 0; i < actionButtons_.size(); ++i) {
        const bool on = i < buttons.size();
        actionButtons_[i]->SetActive(on);
        // Redraw runs on every change, so without this a press would also run the callbacks of
        // actions shown earlier.
        actionClicks_[i]->onClick.RemoveAllListeners();
        if (!on) continue;
        actionLabels_[i]->text = buttons[i].label;
        actionClicks_[i]->onClick.AddListener(buttons[i].onPress);
    }
}
