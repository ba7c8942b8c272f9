/*
 * Keeps an ordered list of actions and an index into it, and derives the rest of the displayed
 * state from those two. The methods here that change the list or the index end in Refresh, which
 * sets the greyed flags and visibility and lays out the buttons before it calls the virtual
 * Redraw, so a subclass draws a finished model. EnablePitchView leaves the list alone and calls
 * Redraw directly.
 */
#include "match/assistant/AssistantManager_UI2.h"

#include "match/stats/StatsMatch.h"
#include "match/stats/views/MiniStatsView.h"
#include "me/flow/cMatch.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Owns the panel, so a reference got from Instance is valid only until the next Install on the
// same thread.
thread_local std::unique_ptr<AssistantManager_UI2> panel;

std::string Upper(std::string text) {
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

AssistantManager_UI2& AssistantManager_UI2::Instance() {
    if (!panel) panel = std::make_unique<AssistantManager_UI2>();
    return *panel;
}

void AssistantManager_UI2::Install(std::unique_ptr<AssistantManager_UI2> installed) { panel = std::move(installed); }

void AssistantManager_UI2::RenderAction(const AssistantManagerActionPtr& action) {
    requests.push_back({Request::Kind::Render, action});
    if (!action) return;
    ME::cMatch* match = stats::StatsMatch::Match();
    if (!match) {
        Debug::LogError("AssistantManager_UI2.RenderAction(): no running match to stamp the action with");
        return;
    }
    // There is no check for duplicates: an action rendered twice is listed twice, and RemoveAction
    // erases only its first entry.
    action->TimeSuggested = match->simTimeToMatchTime(match->clockTime);
    actionsShowing.push_back(action);
    displayedIndex = static_cast<int>(actionsShowing.size()) - 1;
    Refresh();
}

void AssistantManager_UI2::RemoveAction(const AssistantManagerActionPtr& action) {
    requests.push_back({Request::Kind::Remove, action});
    auto it = std::find(actionsShowing.begin(), actionsShowing.end(), action);
    if (it == actionsShowing.end()) return;
    actionsShowing.erase(it);
    // Goes back to the oldest entry whichever one was on display, unlike DismissAdvice, which
    // stays near its position.
    displayedIndex = actionsShowing.empty() ? -1 : 0;
    Refresh();
}

void AssistantManager_UI2::EnablePitchView() {
    requests.push_back({Request::Kind::EnablePitchView, nullptr});
    PauseMatch();
    pitchViewShown = true;
    Redraw();
}

stats::MiniStatsView* AssistantManager_UI2::GetMiniStatsView() const { return statsView.get(); }

void AssistantManager_UI2::SetButtonText() {
    const int count = static_cast<int>(actionsShowing.size());
    // With three entries, index 0 greys only previous, index 1 greys neither and index 2 greys
    // only next.
    previousGreyed = count <= 1 || displayedIndex <= 0;
    nextGreyed = count <= 1 || displayedIndex >= count - 1;
}

void AssistantManager_UI2::OnPreviousShoutClick() {
    if (displayedIndex <= 0) return;
    --displayedIndex;
    // Cleared before Refresh so that the Redraw it ends in already sees the pitch view closed.
    pitchViewShown = false;
    Refresh();
}

void AssistantManager_UI2::OnNextShoutClick() {
    if (displayedIndex < 0 || displayedIndex >= static_cast<int>(actionsShowing.size()) - 1) return;
    ++displayedIndex;
    pitchViewShown = false;
    Refresh();
}

void AssistantManager_UI2::DismissAdvice() {
    // A non-null result also proves that displayedIndex is in range, which the erase below depends
    // on.
    AssistantManagerActionPtr shown = Displayed();
    if (!shown) return;
    actionsShowing.erase(actionsShowing.begin() + displayedIndex);
    // Of three entries, dismissing index 1 stays at 1 and shows the one that followed; dismissing
    // index 2 falls back to 1.
    displayedIndex = actionsShowing.empty() ? -1 : std::min(displayedIndex, static_cast<int>(actionsShowing.size()) - 1);
    Refresh();
}

std::string AssistantManager_UI2::CounterText() const {
    if (!Displayed()) return {};
    return std::to_string(displayedIndex + 1) + "/" + std::to_string(actionsShowing.size());
}

std::string AssistantManager_UI2::FormatTime(float seconds) {
    // Negative times become 0:00, and the fraction is dropped before the split, so 65.9 gives 65
    // and then "1:05".
    const int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void AssistantManager_UI2::Refresh() {
    SetButtonText();
    visible = displayedIndex >= 0;
    if (visible)
        SetupUIComponents(Displayed());
    else {
        buttons.clear();
        holder.reset();
    }
    Redraw();
}

void AssistantManager_UI2::SetupUIComponents(const AssistantManagerActionPtr& displayed) {
    buttons.clear();
    holder = std::make_shared<AssistantActionButtons>(displayed);
    const bool primary = displayed && displayed->HasPrimaryAction();
    const bool secondary = displayed && displayed->HasSecondaryAction();
    // The callbacks share ownership of the holder, so one copied out of buttons still has it after
    // a later layout replaces the member.
    std::shared_ptr<AssistantActionButtons> h = holder;
    // Position carries meaning: the primary action comes first when there are two, and a lone
    // action of either kind takes the first slot.
    if (primary && secondary) {
        messageField = MessageField::TwoActions;
        buttons.push_back({Upper(displayed->GetPrimaryActionText()), [h] { h->OnFirstOfTwo(); }});
        buttons.push_back({Upper(displayed->GetSecondaryActionText()), [h] { h->OnSecondOfTwo(); }});
    } else if (primary) {
        messageField = MessageField::OneAction;
        buttons.push_back({Upper(displayed->GetPrimaryActionText()), [h] { h->OnSinglePrimary(); }});
    } else if (secondary) {
        messageField = MessageField::OneAction;
        buttons.push_back({Upper(displayed->GetSecondaryActionText()), [h] { h->OnSingleSecondary(); }});
    } else {
        messageField = MessageField::NoAction;
    }
}

AssistantManagerActionPtr AssistantManager_UI2::Displayed() const {
    if (displayedIndex < 0 || displayedIndex >= static_cast<int>(actionsShowing.size())) return nullptr;
    return actionsShowing[static_cast<std::size_t>(displayedIndex)];
}

std::string AssistantManager_UI2::TimeText() const {
    AssistantManagerActionPtr action = Displayed();
    if (!action) return {};
    return FormatTime(action->TimeSuggested);
}
