#include "match/overlay/MatchEventsGenerator.h"

#include "match/overlay/MatchEventParent.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/stats/MatchEventManager.h"
#include "me/flow/engineStates.h"
#include "me/setup/cTimescale.h"

#include <cmath>

namespace overlay {

void MatchEventsGenerator::CreateMatchEventUI(ME::TeamID team, int playerIx, int state, float time, int goalType) {
    using S = ME::engineStates;
    bool isGoal = false, isOwnGoal = false, isRedCard = false;
    if (state == S::GOAL) {
        isOwnGoal = goalType == 4;
        isGoal = !isOwnGoal;
    } else {
        isRedCard = state == S::RED_CARD;
    }
    const ME::TeamID named = isOwnGoal ? (team == ME::TeamID::HOME ? ME::TeamID::AWAY : ME::TeamID::HOME) : team;
    const std::string player = stats::MatchEventManager::Instance().GetSurname(named, playerIx);
    // The UI events time a state by its engine clock (simulation seconds)
    // times the timer scale; the list keeps the match clock of that moment,
    // rounded halves to the even number as the default rounding does.
    const float clock = MatchOnDisplay::Current().ToMatchClock(time / ME::cTimescale::TIMER_SCALE());
    const auto seconds = static_cast<std::int32_t>(std::nearbyint(clock));
    if (MatchEventParent* list = MatchEventParent::Instance())
        list->AddMatchEvent(team, player, seconds, isGoal, isRedCard, isOwnGoal);
}

}  // namespace overlay
