#pragma once
// A warning of the assistant manager about a measured value, of a player or
// of the team: the message reads the player's name (for a player), the text
// before the number, the number with two decimals, a percent sign when the
// value is a percentage, and the text after it. Its key puts the value into
// steps of 15, so that nearby values of one content and player share a key.
#include "match/assistant/AssistantManagerAction.h"

class AssistantManagerAction_ValueWarning : public AssistantManagerAction {
public:
    float value = 0.0f;
    std::string message;
    // The matchday player id the value belongs to; -1 for a team value.
    int player = -1;
    bool isPercentage = false;
    std::string postNumberText;

    AssistantManagerAction_ValueWarning(float value, std::string message, int player, int weight, ShoutContent content,
                                        bool isPercentage, std::string postNumberMessage);

    std::string GetMessageToDisplay() const override;
    std::string GetMessageKey() const override;
    ActionType GetActionType() const override { return ActionType::Warning; }
    std::string GetConfirmButtonText() const override { return "Dismiss"; }
};
