/*
 * Keeps a player's timed actions in a list and scans it by time.
 */
#include "me/player/cPlayerActions.h"

namespace ME {

void cPlayerActions::AddAction(playerAction type, float start, float end) {
    actions.push_back({type, start, end});
    // IsPerformingAction tests this flag before the list, so an entry pushed without it would go
    // unseen.
    hasActions = true;
}

bool cPlayerActions::IsPerformingAction(playerAction type, float time) const {
    if (!hasActions) return false;
    for (const auto& a : actions)
        if (a.actionType == type && a.actionStart <= time && time <= a.actionEnd) return true;
    return false;
}

}  // namespace ME
