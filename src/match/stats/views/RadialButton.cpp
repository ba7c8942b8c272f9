/*
 * Builds a labelled toggle whose effect is supplied by its owner as two callbacks. Create makes
 * the parts, InitRadialButton then stores the label, colour and actions, and SetButtonState
 * applies a state, whether called by code or by a click.
 */
#include "match/stats/views/RadialButton.h"

#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stats {

RadialButton* RadialButton::Create(Transform* parent, const std::string& name) {
    ui::RectTransform* rt = MakeRect(parent, name, {0, 0}, {0, 0}, {150, 24});
    GameObject* go = rt->gameObject();
    go->AddComponent<ui::Image>()->color = {0, 0, 0, 0.35f};
    auto* b = go->AddComponent<RadialButton>();
    b->mark = MakeImage(go->transform(), "Mark", {0, 0.5f}, {4, 0}, {16, 16}, {1, 1, 1, 1});
    b->mark->raycastTarget = false;
    auto* lrt = FillRect(go->transform(), "Label");
    // Starts the label at 24, clear of the mark, which covers 4 to 20.
    lrt->SetOffsetMin({24, 0});
    b->text = lrt->gameObject()->AddComponent<ui::Text>();
    b->text->fontSize = 13;
    b->text->alignment = ui::TextAnchor::MiddleLeft;
    b->text->raycastTarget = false;
    return b;
}

// Needs the text made by Create. It neither recolours the mark nor runs an action; that takes a
// SetButtonState call.
void RadialButton::InitRadialButton(const std::string& label, std::function<void()> onAction,
                                    std::function<void()> offAction, Color colour, bool colourText) {
    base_ = label;
    on_action_ = std::move(onAction);
    off_action_ = std::move(offAction);
    colour_ = colour;
    text->text = label;
    text->color = colourText ? colour : Color{1, 1, 1, 1};
}

// Runs the action even when the state does not change, so it can also be used to apply a starting
// state. Off dims the mark to 30% of its colour, so a red of 1 becomes 0.3.
void RadialButton::SetButtonState(bool on) {
    on_ = on;
    mark->color = on ? colour_ : Color{colour_.r * 0.3f, colour_.g * 0.3f, colour_.b * 0.3f, 0.6f};
    // Either action may be empty. on_ is already updated, so an action that reads state() gets the
    // new value.
    if (on && on_action_) on_action_();
    if (!on && off_action_) off_action_();
}

// Starts from the base label each time, so "(4)" followed by "(5)" leaves only "(5)".
void RadialButton::AppendExtraText(const std::string& extra) { text->text = base_ + " " + extra; }

const std::string& RadialButton::label() const { return text->text; }

void RadialButton::Show(bool visible) { gameObject()->SetActive(visible); }

// on_ starts as true, so without an earlier SetButtonState the first click switches off.
void RadialButton::OnPointerClick(ui::PointerEventData&) { SetButtonState(!on_); }

}  // namespace stats
