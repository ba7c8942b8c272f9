/*
 * Builds a substitution suggestion and words its sentence, naming a replacement only if one was
 * given.
 */
#include "match/assistant/AssistantManagerAction_SwapPlayerFautige.h"

#include <utility>

AssistantManagerAction_SwapPlayerFautige::AssistantManagerAction_SwapPlayerFautige(int weight, float timeSuggested,
                                                                                   int player, int toSwapWith,
                                                                                   IdList swapIDs)
    : PlayerToSwapOut(player) {
    // Inherited fields cannot stand in the initialiser list, so they are assigned here.
    TimeSuggested = timeSuggested;
    ActionWeight = weight;
    // With -1 the swap fields keep their defaults and the passed list is not stored, so flag, id
    // and list agree.
    if (toSwapWith != -1) {
        PlayerToSwapWith = toSwapWith;
        suggestedPlayerToSwapWith = true;
        swapIds = std::move(swapIDs);
    }
}

std::string AssistantManagerAction_SwapPlayerFautige::GetMessageToDisplay() const {
    // Names are looked up on every call; an unknown id adds empty text and the sentence then
    // starts with a blank.
    std::string text = FullNameOfPlayer(PlayerToSwapOut);
    if (suggestedPlayerToSwapWith)
        return text + " is tired, you might want to swap them out with " + FullNameOfPlayer(PlayerToSwapWith) + ".";
    return text + " is tired, you might want to swap them out.";
}

std::string AssistantManagerAction_SwapPlayerFautige::GetMessageKey() const {
    return std::to_string(PlayerToSwapWith) + " " + ActionTypeName(GetActionType());
}
