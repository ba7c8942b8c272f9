#pragma once
// The in-match assistant manager of an offline match: it holds the checks
// that watch the user's side, the queue of actions (advice and warnings)
// they produce, the one action waiting for the assistant panel, the shout
// contents already given and the timing of the advice rhythm, and answers
// the score tests of the advice texts. Every time here is match-clock
// seconds (cMatch::simTimeToMatchTime of an engine time).
//
// The match-day feature AssistantManager switches it: with the feature off
// the singleton is made at a match start and nothing further happens, and
// Cleanup leaves it in place. One assistant per thread, like the match.
#include "match/assistant/AssistantManagerAction.h"
#include "match/assistant/AssistantManager_MiscPlayerWarnings.h"
#include "match/assistant/AssistantManager_PlayerComparison.h"
#include "match/assistant/AssistantManager_PlayerFitness.h"
#include "match/assistant/AssistantManager_PlayerStats.h"
#include "match/assistant/AssistantManager_TeamAnalysis.h"
#include "match/assistant/ShoutContent.h"
#include "match/assistant/ShoutType.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

class AssistantManager {
public:
    // The calling thread's assistant, made with the values of a new one when
    // there is none.
    static AssistantManager& Instance();

    std::shared_ptr<AssistantManager_PlayerFitness> fitness;
    std::shared_ptr<AssistantManager_TeamAnalysis> team;
    std::shared_ptr<AssistantManager_PlayerComparison> comparison;
    std::shared_ptr<AssistantManager_PlayerStats> stats;
    std::shared_ptr<AssistantManager_MiscPlayerWarnings> warnings;
    // The action waiting to be shown.
    AssistantManagerActionPtr toRenderNext;
    ShoutContent lastShoutGiven = ShoutContent::Fitness;
    // Contents already given; a content in the set is not given again.
    // Made with the assistant.
    std::optional<std::set<ShoutContent>> AlreadySuggestedActions{std::in_place};
    float UpdateRate = 300.0f;         // period of the advice check
    float TimeBetweenAdvice = 300.0f;  // least gap between two pieces of advice
    float LastUpdate = 0.0f;           // time of the last advice check
    float LastAdviceGiven = -900.0f;   // time of the last advice given
    bool isFirstHalf = true;
    bool setInitialAdvice = false;
    // The queue of actions from the checks, in the order added. Made with
    // the assistant.
    std::optional<std::vector<AssistantManagerActionPtr>> actionsFromCheck{std::in_place};

    // Start-of-match hooks: the first of every match, the second of a match
    // with the assistant enabled, which loads the phrase catalogue.
    void Init() {}
    void OnMatchStart();

    // The periodic advice step: at most once an update period, and when no
    // action waits and the last advice is at least the gap old, the first
    // queued action whose content has not been given becomes the waiting
    // one; queued actions about contents already given are dropped.
    void AdviceCheck(float currentTime);
    // Shows the waiting action once its suggested time lies within one
    // look-ahead of the engine clock.
    void CheckForActionToRender();
    void AddAssistantManagerAction(AssistantManagerActionPtr toAdd);
    // Takes the tactics-dependent actions off the panel and lets their
    // contents be given again.
    void OnTacticsChange();
    static bool ShouldEventTypeBeClearedOnTacticsChange(ShoutContent toCheck);
    void RemoveShoutBlock(ShoutContent shout);
    bool HasShoutTypeBeenGiven(ShoutContent sc) const;
    bool WasShoutSameAsLast(ShoutContent sc) const { return sc == lastShoutGiven; }
    // The match clock of the running match's engine clock, without
    // look-ahead; 0 (logged) without a running match.
    float GetTime() const;
    bool IsFirstHalf() const { return isFirstHalf; }
    // The user's side leads; leads by 3 or more; trails by 2 or more. False
    // (logged) without a running match.
    bool IsPlayerWinning() const;
    bool IsPlayerWinningByLargeMargin() const;
    bool IsPlayerLosingByLargeMargin() const;
    // End of a match with the assistant enabled: drops the checks, the
    // waiting action, the queue and the set, releases the phrase catalogue
    // and the assistant itself (the next Instance is a new one). Nothing
    // while the feature is off.
    void Cleanup();

private:
    // Own score minus the opponent's; nothing without a running match.
    std::optional<int> GoalDifference() const;
};
