#pragma once
// The callbacks behind the assistant panel's buttons: a holder that keeps the
// action on display and runs its primary or secondary action when a button
// is pressed. A press neither dismisses the action nor removes it; showing
// another action binds a new holder, so a button always acts on the action
// on display.
#include "match/assistant/AssistantManagerAction.h"

#include <utility>

class AssistantActionButtons {
public:
    explicit AssistantActionButtons(AssistantManagerActionPtr displayed) : action(std::move(displayed)) {}

    // The single button when only the primary action is set.
    void OnSinglePrimary() const { if (action) action->PerformPrimaryAction(); }
    // The single button when only the secondary action is set.
    void OnSingleSecondary() const { if (action) action->PerformSecondaryAction(); }
    // The first and the second of two buttons.
    void OnFirstOfTwo() const { if (action) action->PerformPrimaryAction(); }
    void OnSecondOfTwo() const { if (action) action->PerformSecondaryAction(); }

    const AssistantManagerActionPtr& Action() const { return action; }

private:
    AssistantManagerActionPtr action;
};
