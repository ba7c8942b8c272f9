/*
 * Builds a clickable row for one player and holds whether he is switched on. Every change of name,
 * figure or state ends in show(), which rewrites the label and background from the stored fields.
 * Only a click goes on to the overview controller to redraw the statistics.
 */
#include "match/stats/views/PlayerToggleButton.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/views/StatsOverviewController.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stats {

PlayerToggleButton* PlayerToggleButton::Create(Transform* parent) {
    ui::RectTransform* rt = MakeRect(parent, "PlayerToggle", {0, 1}, {0, 0}, {170, 22});
    GameObject* go = rt->gameObject();
    auto* b = go->AddComponent<PlayerToggleButton>();
    b->background = go->AddComponent<ui::Image>();
    auto* lrt = FillRect(go->transform(), "Label");
    // Insets the text 6 units from the left edge.
    lrt->SetOffsetMin({6, 0});
    b->label = lrt->gameObject()->AddComponent<ui::Text>();
    b->label->fontSize = 13;
    b->label->alignment = ui::TextAnchor::MiddleLeft;
    // Leaves the background image as the target for clicks.
    b->label->raycastTarget = false;
    b->label->supportRichText = true;
    return b;
}

void PlayerToggleButton::InitButton(int number, TeamID side) {
    playerNum = number;
    team = side;
    shouldShowPlayer = true;
    name_ = std::to_string(number) + " " + MatchEventManager::Instance().GetSurname(side, number);
    show();
}

void PlayerToggleButton::SetDisplayText(const std::string& figure) {
    displayText = figure;
    show();
}

// Changes the state and look only; a caller that wants the statistics redrawn must refresh the
// controller itself.
void PlayerToggleButton::ForceValue(bool value) {
    shouldShowPlayer = value;
    show();
}

void PlayerToggleButton::OnPointerClick(ui::PointerEventData&) {
    // Flipped before the controller is called, so a redraw that reads this toggle sees the new
    // state.
    shouldShowPlayer = !shouldShowPlayer;
    show();
    if (StatsOverviewController* o = StatsOverviewController::Instance()) {
        o->SetSelectedTeam(o->selectedTeam);
        o->Refresh();
    }
}

void PlayerToggleButton::show() {
    // The name is kept apart from the figure, so a new figure replaces the old: "9 Surname" with
    // "3" gives "9 Surname 3".
    if (label) label->text = displayText.empty() ? name_ : name_ + " " + displayText;
    if (background) background->color = shouldShowPlayer ? Color{0.1f, 0.35f, 0.15f, 0.9f} : Color{0.25f, 0.25f, 0.25f, 0.7f};
}

}  // namespace stats
