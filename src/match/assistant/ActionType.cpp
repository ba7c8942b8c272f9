/*
 * Turns an action kind into text; the switch has no default, so a value outside the enumeration
 * drops through to its decimal form.
 */
#include "match/assistant/ActionType.h"

std::string ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::None: return "None";
        case ActionType::Warning: return "Warning";
        case ActionType::SwapPlayerFautige: return "SwapPlayerFautige";
        case ActionType::SwapPlayerCard: return "SwapPlayerCard";
        case ActionType::SwapPlayerUpcomingMatch: return "SwapPlayerUpcomingMatch";
    }
    return std::to_string(static_cast<int>(type));
}
