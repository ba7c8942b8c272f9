#pragma once
// A plain warning of the assistant manager: a ready-made message from the
// check that made it. It counts as advice.
#include "match/assistant/AssistantManagerAction.h"

class AssistantManagerAction_Warning : public AssistantManagerAction {
public:
    std::string Message;

    AssistantManagerAction_Warning(int actionWeight, float time, std::string message, ShoutContent content, Mood m);

    std::string GetMessageToDisplay() const override { return Message; }
    // The name of the content, as "PassAccuracy".
    std::string GetMessageKey() const override { return ShoutContentName(warningContent); }
    ActionType GetActionType() const override { return ActionType::Warning; }
    std::string GetConfirmButtonText() const override { return "Dismiss"; }
    bool IsAdvice() const override { return true; }
};
