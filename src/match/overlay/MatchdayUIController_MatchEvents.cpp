#include "match/overlay/MatchdayUIController_MatchEvents.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchEventsGenerator.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/scene/ShownScore.h"
#include "me/flow/engineStates.h"
#include "me/setup/cTimescale.h"

#include <vector>

namespace overlay {

using S = ME::engineStates;

MatchdayUIController_MatchEvents::MatchdayUIController_MatchEvents() {
    UIBus().AddListener<ME::MatchdayScoreEvent>(this, &MatchdayUIController_MatchEvents::OnGoalScored);
    UIBus().AddListener<ME::MatchdayCardEvent>(this, &MatchdayUIController_MatchEvents::OnCard);
}

MatchdayUIController_MatchEvents::~MatchdayUIController_MatchEvents() {
    // Held by the event list's class, it can outlive the thread's match-day
    // context at the program's exit, and with it the bus it listens on.
    if (!ME::MatchdayContext::Alive()) return;
    UIBus().RemoveListener<ME::MatchdayScoreEvent>(this, &MatchdayUIController_MatchEvents::OnGoalScored);
    UIBus().RemoveListener<ME::MatchdayCardEvent>(this, &MatchdayUIController_MatchEvents::OnCard);
}

void MatchdayUIController_MatchEvents::OnGoalScored(const ME::MatchdayScoreEvent& e) {
    // The display's goals, where there are any, already hold this one.
    if (FollowDisplay()) return;
    if (!eventsPassed.insert(e.Time).second) return;
    // Filed under the side the goal counts for; an own goal names its scorer
    // in the other side.
    MatchEventsGenerator::CreateMatchEventUI(e.WasHome ? TeamID::HOME : TeamID::AWAY, e.PlayerScored, S::GOAL, e.Time,
                                             e.GoalType);
}

bool MatchdayUIController_MatchEvents::FollowDisplay() {
    const std::vector<ME::ShownGoal>* goals = MatchOnDisplay::Current().ShownGoalList();
    if (!goals) return false;
    // A new match on display starts its list again.
    if (displayGoalsTaken_ > goals->size()) displayGoalsTaken_ = 0;
    for (; displayGoalsTaken_ < goals->size(); ++displayGoalsTaken_) {
        const ME::ShownGoal& shown = (*goals)[displayGoalsTaken_];
        // Timed as the bus's goal is: the engine clock times the timer scale.
        const float time = shown.clockTime * ME::cTimescale::TIMER_SCALE();
        if (!eventsPassed.insert(time).second) continue;
        MatchEventsGenerator::CreateMatchEventUI(shown.goal.credited, shown.goal.scorer.playerNum, S::GOAL, time,
                                                 shown.goal.goalType);
    }
    return true;
}

void MatchdayUIController_MatchEvents::OnCard(const ME::MatchdayCardEvent& e) {
    if (!eventsPassed.insert(e.Time).second) return;
    MatchEventsGenerator::CreateMatchEventUI(e.WasHome ? TeamID::HOME : TeamID::AWAY, e.PlayerGettingCard,
                                             e.RedCard ? S::RED_CARD : S::YELLOW_CARD, e.Time, 0);
}

}  // namespace overlay
