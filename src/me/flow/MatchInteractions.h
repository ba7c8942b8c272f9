#pragma once
// The interaction registry of a match: the interaction chains (passages of
// play of one side from its first pause to its outcome), the pauses before
// the user's kicks, the presentation phases around them and the chain
// results. The driver asks it whether generation must stop at a pause or
// phase; inputs that answer a pause reach the match through it.
//
// This is the registry's core: its records, its queries and the taking of
// inputs. Starting and concluding chains after each saved state belongs to
// the chain rules, which are not part of the engine yet; those checks fail
// loudly instead of letting an interactive match run without them.
#include "me/flow/InteractionConstants.h"
#include "me/flow/MatchInput.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <vector>

namespace ME {

class cMatch;
class cPlayer;
class cState;
class InteractionChain;
class MatchInteractions;

// Kind of kick a pause waits for, and how it was resolved.
enum class eInteractionType : std::int32_t {
    Unknown = 0,
    Timeout = 1,
    Shot = 2,
    Pass = 3,
    LongBall = 4,
    FreeKick = 5,
    Penalty = 6,
    Dribble = 7,
    GoalKick = 8,
    Corner = 9
};

// A stretch of match time the presentation treats as build-up, pause, result
// or celebration.
class InteractionPhase : public RefCounted {
public:
    enum class ePhaseType : std::int32_t { Default = 0, Pause = 1, Result = 2, Celebration = 3 };

    InteractionChain* chain = nullptr;  // owner; not owned
    float startTime = 0.0f;
    float endTime = 0.0f;
    bool shownPhase = false;
    ePhaseType type = ePhaseType::Default;
    bool sentToClients = false;

    InteractionPhase() = default;
    InteractionPhase(InteractionChain* chain_, float startTime_, float endTime_, ePhaseType type_)
        : chain(chain_), startTime(startTime_), endTime(endTime_), type(type_) {}
};

// One stop before one kick.
class InteractionPause : public RefCounted {
public:
    enum class eState : std::int32_t { NotInteracting = 0, Interacting = 1, DoneInteracting = 2 };

    std::int32_t pauseID = 0;
    std::int32_t timelineID = 0;
    bool interacted = false;
    bool triggered = false;
    bool userReady = false;
    float userEpoch = 0.0f;
    eState interactionState = eState::NotInteracting;
    std::int32_t engineState = 0;
    float pauseTime = 0.0f;
    float stateTime = 0.0f;
    float finishTime = 5.0f;
    float duration = 5.0f;
    float slowMoSpeed = 0.0f;
    float buildupRemaining = 2.0f;
    float pauseRemaining = 5.0f;
    float introDilation = 0.01f;
    float cooldownRemaining = 1.0f;
    float unpauseEpoch = 0.0f;
    float enterEpoch = 0.0f;
    InteractionChain* chain = nullptr;  // not owned
    Ref<MatchInput> input;
    eInteractionType beforePauseInteractionType = eInteractionType::Unknown;
    eInteractionType afterPauseInteractionType = eInteractionType::Unknown;
    Ref<v3d> position;
    Ref<v3d> endPosition;
    cPlayer* player = nullptr;  // not owned
    bool firstPauseInChain = false;
    bool sentToClients = false;
    bool pauseBegan = false;
    bool botPause = false;
    float botReactionTime = 2.0f;
    MatchInteractions* interactions = nullptr;  // the registry the pause belongs to; not owned

    InteractionPause() = default;

    std::int32_t PauseID() const { return pauseID; }
    void OverwritePauseID(std::int32_t id) { pauseID = id; }
    // Resolves the pause. Outside the client role the answer is recorded for
    // the clients (interactedPauses and its history).
    void SetInteracted(eInteractionType type);
};

// A chain's outcome at one state.
class MatchPauseResult : public RefCounted {
public:
    InteractionConstants::Conclusion conclusion = InteractionConstants::Conclusion::None;
    float time = 0.0f;  // start time of the deciding state
    bool resultPlayed = false;
    Ref<v3d> position;
    bool sentToClients = false;
    InteractionChain* chain = nullptr;  // not owned

    MatchPauseResult() = default;
    MatchPauseResult(InteractionChain* chain_, InteractionConstants::Conclusion conclusion_, float time_, v3d* position_)
        : conclusion(conclusion_), time(time_), position(position_), chain(chain_) {}
};

// One passage of play by one side, from its first pause until its outcome.
class InteractionChain : public RefCounted {
public:
    std::int32_t chainID = 0;
    TeamID team = TeamID::UNDEFINED;
    std::vector<Ref<InteractionPhase>> phases;  // in the order added
    MatchInteractions* interactions = nullptr;  // owner; not owned
    float startTime = 0.0f;
    bool concluded = false;
    Ref<InteractionPause> firstPause;
    Ref<InteractionPause> lastPause;
    bool atLeastOnePauseAdded = false;
    InteractionConstants::Conclusion conclusion = InteractionConstants::Conclusion::None;
    bool sentToClients = false;

    // Takes the next chain id; with createFirstPhase a Default phase from 0 to 0.
    InteractionChain(MatchInteractions* interactions_, bool createFirstPhase);

    std::int32_t ChainID() const { return chainID; }
    void OverwriteChainID(std::int32_t id) { chainID = id; }
    void AddPhase(InteractionPhase* phase) { phases.push_back(Ref<InteractionPhase>(phase)); }
};

class MatchInteractions {
public:
    using eType = eInteractionType;

    // (pause id, how it was answered), as sent to clients.
    struct InteractionUnpause {
        std::int32_t pauseID = 0;
        eType type = eType::Unknown;
    };
    struct InteractionPauseActivation {
        std::int32_t pauseID = 0;
        float unpauseEpochTime = 0.0f;
    };
    // What the presentation is doing about pauses now.
    struct LiveData {
        bool prePause = false;
        bool pause = false;
        bool postPause = false;
        bool endingArrived = false;
        std::int32_t pauseID = -1;
        bool pauseTransition = false;
        bool adjustTimescale = false;
        float pauseTime = -1.0f;
        float stateTime = -1.0f;
        float endingTime = -1.0f;

        // Keeps postPause and pauseID.
        void Reset();
    };
    struct UnassignedInteractionPause {
        std::int32_t chainID = 0;
        Ref<InteractionPause> pause;
    };
    struct UnassignedInteractionPhase {
        std::int32_t chainID = 0;
        Ref<InteractionPhase> phase;
    };
    struct UnassignedInteractionPauseResult {
        std::int32_t chainID = 0;
        Ref<MatchPauseResult> result;
    };

    static constexpr float PAUSE_STATE_TIME_TOLERANCE = 0.05f;

    std::int32_t totalPauses = 1;
    std::vector<Ref<InteractionChain>> interactionChains;  // creation order
    std::vector<Ref<InteractionPause>> pendingPauses;      // creation order; [0] is the answered placeholder
    std::vector<InteractionUnpause> interactedPauses;
    std::vector<InteractionUnpause> interactedPausesHistory;
    std::vector<InteractionPauseActivation> pauseActivations;
    std::vector<Ref<MatchPauseResult>> pauseResults;
    Ref<InteractionChain> UNASSIGNED_CHAIN;  // fallback for unknown chain ids; not in the list
    std::vector<UnassignedInteractionPauseResult> unassignedPauseResults;
    std::vector<UnassignedInteractionPhase> unassignedPhases;
    std::vector<UnassignedInteractionPause> unassignedPauses;
    LiveData liveData;
    float previousPhaseEndTime = 0.0f;
    std::int32_t nextChainID = 5;
    std::int32_t nextPauseID = 5;
    cMatch* match = nullptr;  // not owned
    bool initialHighlightTimeSet = false;
    float nextHighlightTime = 0.0f;

    explicit MatchInteractions(cMatch* match_);
    MatchInteractions(const MatchInteractions&) = delete;
    MatchInteractions& operator=(const MatchInteractions&) = delete;

    std::int32_t TotalPauses() const { return totalPauses; }
    std::int32_t TakeChainID() { return nextChainID++; }
    std::int32_t TakePauseID() { return nextPauseID++; }

    // The first pause (of the first totalPauses) not answered whose timeline
    // is not older than the match's newest; none otherwise.
    InteractionPause* GetNextUnresolvedPause() const;
    InteractionPause* GetNextPause() const { return GetNextUnresolvedPause(); }
    // The same, among pauses whose pause time - 0.01 is before the time.
    InteractionPause* GetNextPause(float time) const;
    // Of the answered pauses with a state time above 0 and above the cutoff,
    // the one with the latest state time (the first on ties).
    InteractionPause* GetLastInteractedPause(float cutoffTime) const;
    InteractionPause* GetPauseWithID(std::int32_t pauseID) const;
    // Skipping the first chain: the first phase not yet shown that starts
    // before the time.
    InteractionPhase* GetNextUnseenPhase(float time) const;
    // The newest chain not concluded; none otherwise.
    InteractionChain* GetIncompleteChain() const;
    // The chain with the id, else UNASSIGNED_CHAIN.
    InteractionChain* GetChain(std::int32_t chainID) const;

    void AddPause(InteractionPause* pause);
    void AddPauseResult(MatchPauseResult* result) { pauseResults.push_back(Ref<MatchPauseResult>(result)); }
    bool HasPauseResultAtTime(float time) const;

    // Attaches the input to its pause, asks the match for a rollback to the
    // input's time and resolves the pause. An input for an unknown pause, or
    // for a pause that already has one, changes nothing.
    void AddInput(MatchInput* input);

    // Result pop-ups due by the viewer's time.
    void TriggerResultVisuals(float time);

    // The checks after each saved state; they need the chain rules.
    bool CheckForRollback(cState* state, int stateIndex);
    void CheckForInteractionChainEndings(cState* state, int stateIndex);
    void CheckForInteractionChainStart(cState* state);
};

}  // namespace ME
