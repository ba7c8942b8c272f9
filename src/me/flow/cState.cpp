#include "me/flow/cState.h"

#include "me/flow/engineStates.h"

namespace ME {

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
    if (engineState == engineStates::PLAYER_IN_CONTROL && IsKickState()) return true;
    return action == actions::THROW_IN || action == actions::KEEPER_KICK || action == actions::GOAL_KICK ||
           action == actions::PENALTY;
}

}  // namespace ME
