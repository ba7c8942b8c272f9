/*
 * Keeps the vote indicator in step with one skip period. EnableSkipUI stores a copy of the period
 * and activates the object, UpdateSkipUI colours the icons from the votes, and Update deactivates
 * the object once match time leaves the period. All three work on currentSkip; while it is empty,
 * votes change nothing.
 */
#include "match/overlay/TZLSkipUI.h"

#include "match/overlay/OverlayMatchDay.h"
#include "match/stats/views/FoundInScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

namespace overlay {

std::function<TZLSkipUI::SkipVotes(const ME::MatchSkipPeriods::Period&)> TZLSkipUI::VotesOf;

namespace {
Handle<TZLSkipUI> instance;

TZLSkipUI::SkipVotes Votes(const ME::MatchSkipPeriods::Period& period) {
    if (TZLSkipUI::VotesOf) return TZLSkipUI::VotesOf(period);
    return period.skipped ? TZLSkipUI::SkipVotes{true, 1} : TZLSkipUI::SkipVotes{};
}

bool TakesTime(const ME::MatchSkipPeriods::Period& period, float time) {
    // Both ends count: a period from 10 to 15 still holds at exactly 15.
    return time >= period.startTime && time <= period.endTime;
}
}  // namespace

TZLSkipUI* TZLSkipUI::Instance() { return stats::FoundInScene(instance, true); }

void TZLSkipUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TZLSkipUI::EnableSkipUI(const ME::MatchSkipPeriods::Period& period) {
    // A repeated call for the same period must not turn icons that are already green back to red.
    if (currentSkip && currentSkip->id == period.id) return;
    gameObject()->SetActive(true);
    if (localUserIcon) localUserIcon->color = Red;
    if (opponentIcon) opponentIcon->color = Red;
    currentSkip = period;
}

void TZLSkipUI::UpdateSkipUI() {
    if (!currentSkip) return;
    const SkipVotes votes = Votes(*currentSkip);
    // Votes {false, 1} turn the opponent's icon green, {true, 2} only the local one. Nothing here
    // goes back to red, so an opponent's icon that turned green first stays green.
    if (votes.localVoted) {
        if (localUserIcon) localUserIcon->color = Green;
    } else if (votes.votes >= 1) {
        if (opponentIcon) opponentIcon->color = Green;
    }
}

bool TZLSkipUI::IsVisible() const { return gameObject()->activeInHierarchy(); }

void TZLSkipUI::Update() {
    if (currentSkip && TakesTime(*currentSkip, MatchOnDisplay::Current().MatchTime())) return;
    // Clearing the period also lets EnableSkipUI accept the same id again.
    currentSkip.reset();
    gameObject()->SetActive(false);
}

}  // namespace overlay
