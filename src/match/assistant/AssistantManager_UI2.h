#pragma once
// The assistant panel of the match overlay, as the assistant manager sees
// it: the list of shown actions (oldest first), the one on display with its
// match-clock stamp, and the message field and buttons laid out for it.
// It also has a pitch view, on which the statistics view draws the events
// an action is about; opening it asks the match to pause.
// The panel's model lives here and works headless; the overlay draws it by
// installing a subclass that overrides Redraw (and PauseMatch) and sets the
// statistics view. Until one is installed the headless default keeps the
// model and records every RenderAction, RemoveAction and EnablePitchView it
// is asked, so tests can check what would be shown.
// One panel per thread, like the match it belongs to.
#include "match/assistant/AssistantActionButtons.h"
#include "match/assistant/AssistantManagerAction.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stats {
class MiniStatsView;
}

class AssistantManager_UI2 {
public:
    // The three message fields of the panel: no action, one action, two.
    enum class MessageField { NoAction, OneAction, TwoActions };

    struct Button {
        std::string label;  // the action's text in upper case
        std::function<void()> onPress;
    };

    // One request made of the panel, in the order asked, whether or not it
    // changed anything.
    struct Request {
        enum class Kind { Render, Remove, EnablePitchView } kind;
        AssistantManagerActionPtr action;  // none for EnablePitchView
    };

    virtual ~AssistantManager_UI2() = default;

    // The installed panel, or the headless default when none is.
    static AssistantManager_UI2& Instance();
    // Makes the panel the calling thread's; none restores a new headless
    // default.
    static void Install(std::unique_ptr<AssistantManager_UI2> panel);

    // Stamps the action with the match clock of the running match's engine
    // clock, appends it to the shown actions and displays it. Without a
    // running match, logs and shows nothing.
    void RenderAction(const AssistantManagerActionPtr& action);
    // Drops a shown action, displays the first entry and redraws (the panel
    // hides when none is left); nothing for an action that is not shown.
    void RemoveAction(const AssistantManagerActionPtr& action);
    const std::vector<AssistantManagerActionPtr>& GetDisplayedActions() const { return actionsShowing; }
    // Asks the match to pause and shows the pitch view.
    void EnablePitchView();
    // The statistics view drawn on the pitch view; none until the overlay
    // (or a test) sets one, or once it has been destroyed.
    stats::MiniStatsView* GetMiniStatsView() const;

    // Lays out the message field and the buttons for the displayed action,
    // by its two flags, with a new callback holder.
    void SetupUIComponents(const AssistantManagerActionPtr& displayed);

    std::vector<AssistantManagerActionPtr> actionsShowing;
    // Index of the displayed entry; -1 when nothing is shown.
    int displayedIndex = -1;
    bool visible = false;
    bool pitchViewShown = false;
    Handle<stats::MiniStatsView> statsView;
    MessageField messageField = MessageField::NoAction;
    std::vector<Button> buttons;
    std::vector<Request> requests;

    // The displayed action, or none.
    AssistantManagerActionPtr Displayed() const;
    // The displayed action's stamp as minutes and two-digit seconds ("12:05").
    std::string TimeText() const;
    // The counter of the displayed entry, "position/count" ("2/3"); empty
    // when nothing is shown.
    std::string CounterText() const;
    // The match-clock text of a time in seconds: whole minutes (hours count
    // as 60 minutes), a colon and two-digit seconds ("12:34" for 754.6 s).
    static std::string FormatTime(float seconds);

    // Paging: one entry back or forward, nothing at either end; the pitch
    // view closes.
    void OnPreviousShoutClick();
    void OnNextShoutClick();
    // Removes the displayed entry (nothing on an empty panel), keeping the
    // position within the list.
    void DismissAdvice();
    // The navigation buttons greyed out: nothing further that way (with one
    // entry or none, both).
    bool previousGreyed = true;
    bool nextGreyed = true;
    // The panel's title key.
    static constexpr const char* headerText = "menu-assistantManager";

protected:
    // Draws the model as it now stands; the headless default draws nothing.
    virtual void Redraw() {}
    // Asks the match to pause; the headless default has no match to ask.
    virtual void PauseMatch() {}

private:
    void Refresh();
    void SetButtonText();
    std::shared_ptr<AssistantActionButtons> holder;
};
