#include "me/flow/cState.h"

#include "me/flow/engineStates.h"

namespace ME {

namespace {
// Action codes of restarts and crosses; their numbers are fixed by the state stream.
constexpr actions kThrowIn = static_cast<actions>(23);
constexpr actions kCross = static_cast<actions>(18);
constexpr actions kGoalKick = static_cast<actions>(25);
constexpr actions kPenalty = static_cast<actions>(26);
}  // namespace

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
    if (action == kCross) return true;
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
    return action == kThrowIn || action == actions::KEEPER_KICK || action == kGoalKick || action == kPenalty;
}

}  // namespace ME
