/*
 * Lets a saved state shed its side and official records once nothing else holds them, and tells
 * from its action, type and engine state whether it is a kick or an interactable moment. The two
 * queries only read fields, and IsInteractableState builds on IsKickState.
 */
#include "me/flow/cState.h"

#include "me/flow/engineStates.h"

namespace ME {

void cState::dropRecords() {
    if (recordsDropped) return;
    // Only records this state alone holds can go: one held elsewhere may be
    // read, or its run released, through its other holder.
    for (const auto& [side, team] : teams) {
        if (!team) continue;
        if (team->refCount() != 1) return;
        for (const Ref<cPlayerState>& ps : team->players)
            if (ps && ps->refCount() != 1) return;
    }
    // A refusal here or above happens before anything is changed, so recordsDropped stays false
    // and a later call can try again.
    if (referee && referee->refCount() != 1) return;
    // The runs are reached through the records, so they must be noted before the clearing below.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        auto it = teams.find(side);
        if (it == teams.end() || !it->second) continue;
        for (const Ref<cPlayerState>& ps : it->second->players)
            if (ps && ps->personState.run) vectorRelease.note(ps->personState.run);
    }
    if (referee && referee->personState.run) vectorRelease.note(referee->personState.run);
    teams.clear();
    referee = nullptr;
    linesman1 = nullptr;
    linesman2 = nullptr;
    physio = nullptr;
    medics = nullptr;
    recordsDropped = true;
}

bool cState::IsKickState() const {
    switch (action) {
        case actions::PASS:
        case actions::SHOOT:
        case actions::LONG_BALL:
        case actions::SPACE_BALL:
            return true;
        default:
            break;
    }
    if (action == actions::CROSS) return true;
    // With action 0 (the default) or an interception, type decides instead: INTERCEPT with type
    // SHOOT counts as a kick, INTERCEPT with NONE does not.
    if (action == static_cast<actions>(0) || action == actions::INTERCEPT) {
        return type == cAction::Type::PASS || type == cAction::Type::LONG_BALL || type == cAction::Type::SPACE_BALL ||
               type == cAction::Type::SHOOT;
    }
    return false;
}

bool cState::IsInteractableState() const {
    if (engineState == engineStates::KICK_OFF || engineState == engineStates::CORNER ||
        engineState == engineStates::FREE_KICK)
        return true;
    // Being in control is not enough, whereas the three restarts above count whatever the action.
    if (engineState == engineStates::PLAYER_IN_CONTROL && IsKickState()) return true;
    return action == actions::THROW_IN || action == actions::KEEPER_KICK || action == actions::GOAL_KICK ||
           action == actions::PENALTY;
}

}  // namespace ME
