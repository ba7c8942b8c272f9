#pragma once
// One piece of in-match advice or one warning of the assistant manager for
// the user's team: what the panel shows (a message, a match-clock stamp),
// a key that identifies the message, and up to two optional actions that
// the panel offers as buttons. The kinds derive from this class; an action
// is shared by whoever holds it (the assistant's queue, its waiting slot,
// the panel's list of shown actions).
#include "match/assistant/ActionType.h"
#include "match/assistant/Mood.h"
#include "match/assistant/ShoutContent.h"

#include <functional>
#include <memory>
#include <string>

class AssistantManagerAction {
public:
    using Callback = std::function<void()>;

    virtual ~AssistantManagerAction() = default;

    // The weight the producing check gives the action; -1 when none is given.
    int ActionWeight = -1;
    // Match-clock seconds from which the action may be shown; the panel
    // overwrites it with the clock time at which it shows the action.
    float TimeSuggested = 0.0f;
    Callback primaryAction;
    Callback secondaryAction;
    bool hasPrimaryAction = false;
    bool hasSecondaryAction = false;
    std::string primaryActionText;
    std::string secondaryActionText;
    // What the action is about; a change of tactics clears the actions about
    // tactics-dependent contents.
    ShoutContent warningContent = ShoutContent::Fitness;
    Mood ShoutMood = Mood::None;

    virtual std::string GetMessageToDisplay() const { return {}; }
    virtual std::string GetMessageKey() const { return {}; }
    virtual ActionType GetActionType() const { return ActionType::None; }
    // The confirm button of the two-row panel.
    virtual std::string GetConfirmButtonText() const { return "Make Change"; }
    virtual bool IsAdvice() const { return false; }

    bool HasPrimaryAction() const { return hasPrimaryAction; }
    bool HasSecondaryAction() const { return hasSecondaryAction; }
    const std::string& GetPrimaryActionText() const { return primaryActionText; }
    const std::string& GetSecondaryActionText() const { return secondaryActionText; }
    // Stores the label and the callback; the button is offered even when the
    // callback is empty.
    void SetPrimaryAction(std::string text, Callback toPerform);
    void SetSecondaryAction(std::string text, Callback toPerform);
    // Run the stored callback; nothing when there is none.
    void PerformPrimaryAction() const;
    void PerformSecondaryAction() const;

protected:
    // The full name (forename, a blank, surname) of a matchday player of the
    // current fixture; logs and answers the empty text for an id that no
    // player of either team has.
    static std::string FullNameOfPlayer(int playerID);
};

using AssistantManagerActionPtr = std::shared_ptr<AssistantManagerAction>;
