/*
 * Keeps the overview panel's two goal counts, either copied from the display or counted from goal
 * events. FollowDisplay decides which: when it returns true the display's score holds and events
 * are ignored. Both ways share the same two counters.
 */
#include "match/overlay/MatchdayOverviewScoreUI.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/ui/Text.h"

#include <string>

namespace overlay {

void MatchdayOverviewScoreUI::Start() {
    UIBus().AddListener<ME::MatchdayScoreEvent>(this, &MatchdayOverviewScoreUI::OnGoalScored);
    listening_ = true;
    // Without a display nothing else writes the starting counts, so they are put on the texts
    // here.
    if (!FollowDisplay()) RefreshScoreUI();
}

void MatchdayOverviewScoreUI::Update() { FollowDisplay(); }

bool MatchdayOverviewScoreUI::FollowDisplay() {
    return MatchOnDisplay::Current().FollowShownGoals(lastHomeScore, lastAwayScore, [this] { RefreshScoreUI(); });
}

void MatchdayOverviewScoreUI::OnGoalScored(const ME::MatchdayScoreEvent& e) {
    // The display's score, where there is one, already holds the goal.
    if (FollowDisplay()) return;
    if (e.WasHome)
        ++lastHomeScore;
    else
        ++lastAwayScore;
    RefreshScoreUI();
}

void MatchdayOverviewScoreUI::RefreshScoreUI() {
    if (HomeScore) HomeScore->text = std::to_string(lastHomeScore);
    if (AwayScore) AwayScore->text = std::to_string(lastAwayScore);
}

void MatchdayOverviewScoreUI::OnDestroy() {
    // The bus is left alone when listening never began or the match-day context is already gone.
    if (listening_ && ME::MatchdayContext::Alive())
        UIBus().RemoveListener<ME::MatchdayScoreEvent>(this, &MatchdayOverviewScoreUI::OnGoalScored);
    listening_ = false;
}

}  // namespace overlay
