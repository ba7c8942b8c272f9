/*
 * Keeps a score widget's goal counts, names and colours up to date. The widget owns a controller
 * that listens for goals on the UI bus and writes back into the widget's counters, but only while
 * FollowDisplay reports no display to copy from. The controller holds a plain pointer to the
 * widget, which therefore drops it in OnDestroy.
 */
#include "match/overlay/MatchdayScoreUI.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace overlay {

MatchdayUIController_Score::MatchdayUIController_Score(MatchdayScoreUI* widget) : myUI(widget) {
    UIBus().AddListener<ME::MatchdayScoreEvent>(this, &MatchdayUIController_Score::OnGoalScored);
    listening_ = true;
    OnGetTeamVisuals();
}

MatchdayUIController_Score::~MatchdayUIController_Score() { RemoveListener(); }

void MatchdayUIController_Score::OnGoalScored(const ME::MatchdayScoreEvent& e) {
    // The display's score, where there is one, already holds the goal.
    if (!myUI || myUI->FollowDisplay()) return;
    if (e.WasHome)
        ++myUI->lastHomeScore;
    else
        ++myUI->lastAwayScore;
    myUI->RefreshScoreUI();
}

void MatchdayUIController_Score::OnGetTeamVisuals() {
    if (myUI) myUI->PopulateVisuals();
}

void MatchdayUIController_Score::RemoveListener() {
    // Also runs from the destructor: a listener already removed is skipped, and so is the bus once
    // its context is gone.
    if (!listening_ || !ME::MatchdayContext::Alive()) return;
    UIBus().RemoveListener<ME::MatchdayScoreEvent>(this, &MatchdayUIController_Score::OnGoalScored);
    listening_ = false;
}

void MatchdayScoreUI::InitListener() {
    // The old controller goes first, so its registration ends before the new one begins and a goal
    // is never counted by two.
    uiController.reset();
    lastHomeScore = lastAwayScore = 0;
    uiController = std::make_unique<MatchdayUIController_Score>(this);
    if (!FollowDisplay()) RefreshScoreUI();
}

bool MatchdayScoreUI::FollowDisplay() {
    return MatchOnDisplay::Current().FollowShownGoals(lastHomeScore, lastAwayScore, [this] { RefreshScoreUI(); });
}

// Brings a widget up to date as it is switched on, without waiting for its next Update.
void MatchdayScoreUI::OnEnable() { FollowDisplay(); }

void MatchdayScoreUI::Update() { FollowDisplay(); }

void MatchdayScoreUI::RefreshScoreUI() {
    if (HomeScore) HomeScore->text = std::to_string(lastHomeScore);
    if (AwayScore) AwayScore->text = std::to_string(lastAwayScore);
}

void MatchdayScoreUI::PopulateVisuals() {
    // Each part is optional and is filled only where the layout has it.
    if (HomeAbvrText) HomeAbvrText->text = TeamName(TeamID::HOME);
    if (AwayAbrvText) AwayAbrvText->text = TeamName(TeamID::AWAY);
    if (HomeColour) HomeColour->color = TeamColour(TeamID::HOME);
    if (AwayColour) AwayColour->color = TeamColour(TeamID::AWAY);
}

void MatchdayScoreUI::OnDestroy() { uiController.reset(); }

}  // namespace overlay
