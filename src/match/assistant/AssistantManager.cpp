/*
 * Carries advice from the checks' queue to the panel. Actions enter through
 * AddAssistantManagerAction, AdviceCheck moves one at a time into the single slot toRenderNext,
 * and CheckForActionToRender hands it on once it is due. The set of given contents blocks repeats
 * until OnTacticsChange lifts the block for the actions it takes off the panel. The score tests
 * read the running match afresh on each call.
 */
#include "match/assistant/AssistantManager.h"

#include "match/assistant/AssistantManagerText.h"
#include "match/assistant/AssistantManager_UI2.h"
#include "match/day/MatchdayFeatures.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/setup/cMatchStats.h"
#include "platform/Debug.h"

#include <algorithm>

namespace {

thread_local std::unique_ptr<AssistantManager> instance;

// Logs under the caller's name, so callers need only test for null and choose their own fallback.
ME::cMatch* RunningMatch(const char* method) {
    ME::cMatch* match = stats::StatsMatch::Match();
    if (!match) Debug::LogError(std::string("AssistantManager.") + method + "(): no running match");
    return match;
}

}  // namespace

AssistantManager& AssistantManager::Instance() {
    if (!instance) instance = std::make_unique<AssistantManager>();
    return *instance;
}

void AssistantManager::OnMatchStart() { AssistantManagerText::InitTranslations(); }

void AssistantManager::AdviceCheck(float currentTime) {
    if (currentTime - LastUpdate < UpdateRate) return;
    LastUpdate = currentTime;
    // LastUpdate has already moved, so stopping here costs a full period: with a period of 300, an
    // action queued at 310 after a check at 300 is not looked at before 600.
    if (toRenderNext || !actionsFromCheck || currentTime - LastAdviceGiven < TimeBetweenAdvice) return;
    std::vector<AssistantManagerActionPtr>& queue = *actionsFromCheck;
    while (!queue.empty()) {
        AssistantManagerActionPtr next = queue.front();
        // Removed before it is tested, so null actions and repeated contents leave the queue for
        // good and the loop is sure to end.
        queue.erase(queue.begin());
        if (!next || HasShoutTypeBeenGiven(next->warningContent)) continue;
        toRenderNext = next;
        lastShoutGiven = next->warningContent;
        // The content is blocked as soon as the action is chosen, not when it is shown, so later
        // queued actions about it are dropped even while this one still waits.
        if (AlreadySuggestedActions) AlreadySuggestedActions->insert(next->warningContent);
        LastAdviceGiven = currentTime;
        return;
    }
}

void AssistantManager::CheckForActionToRender() {
    if (!toRenderNext) return;
    ME::cMatch* match = RunningMatch("CheckForActionToRender");
    if (!match) return;
    // The engine clock is converted to match seconds before the look-ahead is added. With a
    // look-ahead of 5, an action suggested for 605 is shown from clock 600.
    const float due = match->simTimeToMatchTime(match->clockTime) + match->aheadTime;
    if (toRenderNext->TimeSuggested > due) return;
    // The slot is emptied before the panel is called, which frees it for the next AdviceCheck; the
    // local pointer keeps the action alive during the call.
    AssistantManagerActionPtr shown = std::move(toRenderNext);
    toRenderNext.reset();
    AssistantManager_UI2::Instance().RenderAction(shown);
}

void AssistantManager::AddAssistantManagerAction(AssistantManagerActionPtr toAdd) {
    if (!toAdd) {
        Debug::LogError("AssistantManager.AddAssistantManagerAction(): no action to add");
        return;
    }
    if (!actionsFromCheck) actionsFromCheck.emplace();
    actionsFromCheck->push_back(std::move(toAdd));
}

void AssistantManager::OnTacticsChange() {
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();
    // Matches are collected first and removed in a second loop, so the first loop does not walk a
    // list that RemoveAction may be changing.
    std::vector<AssistantManagerActionPtr> cleared;
    for (const AssistantManagerActionPtr& action : panel.GetDisplayedActions()) {
        if (!action || !ShouldEventTypeBeClearedOnTacticsChange(action->warningContent)) continue;
        RemoveShoutBlock(action->warningContent);
        cleared.push_back(action);
    }
    for (const AssistantManagerActionPtr& action : cleared) panel.RemoveAction(action);
}

bool AssistantManager::ShouldEventTypeBeClearedOnTacticsChange(ShoutContent toCheck) {
    switch (toCheck) {
        case ShoutContent::PassAccuracy:
        case ShoutContent::ShotAccuracy:
        case ShoutContent::Possession:
        case ShoutContent::Area:
        case ShoutContent::TotalPossession:
        case ShoutContent::AreaPossession:
        case ShoutContent::AttackersDefenders:
        case ShoutContent::AttackerAnalysis:
        case ShoutContent::DefenderAnalysis:
        case ShoutContent::MidfieldAnalysis:
        case ShoutContent::FormationComparison:
        case ShoutContent::FormationSuggestion: return true;
        default: return false;
    }
}

void AssistantManager::RemoveShoutBlock(ShoutContent shout) {
    if (AlreadySuggestedActions) AlreadySuggestedActions->erase(shout);
}

bool AssistantManager::HasShoutTypeBeenGiven(ShoutContent sc) const {
    return AlreadySuggestedActions && AlreadySuggestedActions->count(sc) != 0;
}

float AssistantManager::GetTime() const {
    ME::cMatch* match = RunningMatch("GetTime");
    return match ? match->simTimeToMatchTime(match->clockTime) : 0.0f;
}

std::optional<int> AssistantManager::GoalDifference() const {
    ME::cMatch* match = RunningMatch("GoalDifference");
    if (!match || !match->matchStats) return std::nullopt;
    // Any managedTeam value other than HOME is treated as AWAY.
    const ME::TeamID own = match->managedTeam == ME::TeamID::HOME ? ME::TeamID::HOME : ME::TeamID::AWAY;
    const ME::TeamID other = own == ME::TeamID::HOME ? ME::TeamID::AWAY : ME::TeamID::HOME;
    auto& teams = match->matchStats->teams;
    // Both scores become int before the subtraction, so a deficit comes out negative: 1 against 3
    // gives -2.
    return static_cast<int>(teams[own].score) - static_cast<int>(teams[other].score);
}

bool AssistantManager::IsPlayerWinning() const {
    const std::optional<int> d = GoalDifference();
    // An absent difference gives false here and in the two tests below, so false does not mean
    // that the side is level or behind.
    return d && *d > 0;
}

bool AssistantManager::IsPlayerWinningByLargeMargin() const {
    const std::optional<int> d = GoalDifference();
    return d && *d > 2;
}

bool AssistantManager::IsPlayerLosingByLargeMargin() const {
    const std::optional<int> d = GoalDifference();
    // The limits are not symmetrical: two goals behind already counts as a large margin, while a
    // lead of two does not.
    return d && *d < -1;
}

// Callers must not use the assistant, or a reference to it, after this call, since it may destroy
// the object it runs on.
void AssistantManager::Cleanup() {
    if (!MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::AssistantManager)) return;
    fitness.reset();
    team.reset();
    comparison.reset();
    stats.reset();
    warnings.reset();
    toRenderNext.reset();
    AlreadySuggestedActions.reset();
    actionsFromCheck.reset();
    AssistantManagerText::Cleanup();
    // The assistant goes last; nothing of it is touched after this.
    if (instance.get() == this) instance.reset();
}
