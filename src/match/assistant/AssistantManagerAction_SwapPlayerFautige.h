#pragma once
// The assistant manager's suggestion to substitute a tired player, with or
// without a suggested replacement. Its sentences are fixed English texts.
#include "match/assistant/AssistantManagerAction.h"

#include <memory>
#include <vector>

class AssistantManagerAction_SwapPlayerFautige : public AssistantManagerAction {
public:
    using IdList = std::shared_ptr<std::vector<int>>;

    // Matchday player id of the tired player.
    int PlayerToSwapOut = -1;
    // Matchday player id of the suggested replacement; -1 when none.
    int PlayerToSwapWith = -1;
    bool suggestedPlayerToSwapWith = false;
    // The ids that go with the suggested swap, shared with the caller; none
    // when no replacement is suggested.
    IdList swapIds;

    AssistantManagerAction_SwapPlayerFautige(int weight, float timeSuggested, int player, int toSwapWith,
                                             IdList swapIDs);

    std::string GetMessageToDisplay() const override;
    // The replacement's id, a blank and the action type: "-1 SwapPlayerFautige".
    std::string GetMessageKey() const override;
    ActionType GetActionType() const override { return ActionType::SwapPlayerFautige; }
    std::string GetConfirmButtonText() const override {
        return suggestedPlayerToSwapWith ? "Swap Players" : "Open Tactics";
    }
};
