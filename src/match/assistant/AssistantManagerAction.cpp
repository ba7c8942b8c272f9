/*
 * Stores and runs the callbacks behind an action's buttons and looks up player names for the
 * derived kinds' texts. Flag and callback are separate: the flag says that a button is offered,
 * the callback decides whether a press does anything.
 */
#include "match/assistant/AssistantManagerAction.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayPlayer.h"
#include "platform/Debug.h"

#include <utility>

void AssistantManagerAction::SetPrimaryAction(std::string text, Callback toPerform) {
    primaryActionText = std::move(text);
    primaryAction = std::move(toPerform);
    hasPrimaryAction = true;
}

void AssistantManagerAction::SetSecondaryAction(std::string text, Callback toPerform) {
    secondaryActionText = std::move(text);
    secondaryAction = std::move(toPerform);
    hasSecondaryAction = true;
}

void AssistantManagerAction::PerformPrimaryAction() const {
    // Calling an empty std::function throws std::bad_function_call, so a button set without a
    // callback relies on this test.
    if (primaryAction) primaryAction();
}

void AssistantManagerAction::PerformSecondaryAction() const {
    if (secondaryAction) secondaryAction();
}

std::string AssistantManagerAction::FullNameOfPlayer(int playerID) {
    const ME::MatchdayPlayer* player = ME::MatchdayContext::instance().GetPlayerByID(playerID);
    if (!player) {
        Debug::LogError("AssistantManagerAction: no player of the current fixture has the id " +
                        std::to_string(playerID));
        return {};
    }
    return player->Fullname();
}
