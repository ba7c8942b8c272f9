#pragma once
// The kind of an assistant manager action. No action kind answers
// SwapPlayerCard or SwapPlayerUpcomingMatch yet.
#include <string>

enum class ActionType : int {
    None = 0,
    Warning = 1,
    SwapPlayerFautige = 2,
    SwapPlayerCard = 3,
    SwapPlayerUpcomingMatch = 4,
};

// The member's name; the decimal value for a value outside the enumeration.
std::string ActionTypeName(ActionType type);
