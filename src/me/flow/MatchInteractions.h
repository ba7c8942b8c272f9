#pragma once
// The interaction registry of a match.
//
// In an interactive match the user plays his side's kicks. While states are
// generated ahead of the viewer, the registry watches for a side starting a
// spell of possession with a kick it can interact with, and from then on
// keeps an interaction chain for that side: a pause 0.35 s before each of its
// kicks, until the chain has its outcome (ball lost, shot over, ball out ...).
// At a pause the viewer's clock stops so that the user can swipe an input; an
// accepted input makes the match roll back to the kick's state and simulate
// again, and the side and player code play the input in place of their own
// choice (they find it with GetInteractedPauseAtTime). Phases (pause, result,
// celebration) tell the presentation what to show around each event.
//
// Chains, phases, pauses and results are shared records (the state messages
// and the parked lists hold the same objects); a chain owns its phases, the
// registry owns chains and pauses, and the back links are plain pointers.
#include "me/flow/InteractionConstants.h"
#include "me/flow/InteractionOverlay.h"
#include "me/flow/MatchEventType.h"
#include "me/flow/MatchInput.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace ME {

class cMatch;
class cPlayer;
class cState;
class InteractionChain;
class MatchInteractions;

// Kind of kick a pause waits for, and how it was resolved. The numbers travel
// in state messages and network records.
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
    using eType = eInteractionType;
    enum class eState : std::int32_t { NotInteracting = 0, Interacting = 1, DoneInteracting = 2 };

    std::int32_t pauseID = 0;
    std::int32_t timelineID = 0;
    bool interacted = false;  // an input, a bot, the time-out or the server resolved it
    bool triggered = false;   // the pause clock has started
    bool userReady = false;
    float userEpoch = 0.0f;
    eState interactionState = eState::NotInteracting;
    std::int32_t engineState = 0;  // code of the kick's state
    float pauseTime = 0.0f;        // match time at which play stops
    float stateTime = 0.0f;        // start of the kick's state
    float finishTime = 5.0f;       // after it the pause may be discarded
    float duration = 5.0f;         // seconds the user has to act
    float slowMoSpeed = 0.0f;
    float buildupRemaining = 2.0f;
    float pauseRemaining = 5.0f;
    float introDilation = 0.01f;
    float cooldownRemaining = 1.0f;
    float unpauseEpoch = 0.0f;
    float enterEpoch = 0.0f;
    InteractionChain* chain = nullptr;  // not owned
    Ref<MatchInput> input;              // the input that resolved the pause, if any
    eType beforePauseInteractionType = eType::Unknown;
    eType afterPauseInteractionType = eType::Unknown;
    Ref<v3d> position;     // ball at the start of the kick's state
    Ref<v3d> endPosition;  // where the kick is expected to go
    cPlayer* player = nullptr;  // the kicker; not owned
    bool firstPauseInChain = false;
    bool sentToClients = false;
    bool pauseBegan = false;
    bool botPause = false;  // the chain's side is computer-managed
    float botReactionTime = 2.0f;
    MatchInteractions* interactions = nullptr;  // the registry the pause belongs to; not owned

    // The defaults (the registry's placeholder pause, and records read from
    // the network before their values are filled in).
    InteractionPause() = default;
    // A pause of the chain's side, with the next pause id of the chain's
    // registry; it may be discarded aftermath seconds after its pause time.
    // Outside the online client the tutorial's second pass and shot replace
    // the end position.
    InteractionPause(eType type, InteractionChain* chain_, std::int32_t engineState_, std::int32_t timelineID_,
                     float pauseTime_, float stateTime_, float duration_, v3d* position_, v3d* endPosition_,
                     cPlayer* player_, float aftermath);

    std::int32_t PauseID() const { return pauseID; }
    // Takes the next pause id from the registry.
    void GeneratePauseID();
    void OverwritePauseID(std::int32_t id) { pauseID = id; }

    // Resolves the pause. Outside the online client the answer is recorded
    // for the clients (interactedPauses and its history); outside the server,
    // and unless the guided tutorial is launched, the overlay's countdown for
    // this pause is hidden.
    void SetInteracted(eType type);

    // Turns a swipe (or, with timeout, the lack of one) into a kick of the
    // touch layer and hands it over; the action handed over, or none when
    // the pause's kind has no action. Needs the touch layer's operations.
    std::optional<InteractionOverlay::eAction> PerformAction(bool timeout, const InteractionOverlay::SwipeData& swipe);
    // False in the kick-off, throw-in, goal-kick, corner and keeper-kick
    // states and their preparations.
    bool IsShotAllowed() const;
    // The ball is less than 50 m from the goal the player on the ball attacks.
    bool IsShotWithinRange() const;
    // The user let the time run out: the pause makes its own input at its
    // state's time and is resolved as a time-out. Nothing happens to a pause
    // that is already resolved.
    void TimedOut();

    // The input as the class that belongs to its type code, or none when
    // there is no input or T is not that class.
    template <class T>
    Ref<T> GetInput() const {
        static_assert(std::is_base_of_v<MatchInput, T>, "GetInput asks for a match input class");
        if (!input) return nullptr;
        bool fits = false;
        switch (input->type) {
            case MatchInput::Type::Pass: fits = std::is_same_v<T, MatchInputPass>; break;
            case MatchInput::Type::Shoot: fits = std::is_same_v<T, MatchInputShoot>; break;
            case MatchInput::Type::Long_Ball: fits = std::is_same_v<T, MatchInputLongPass>; break;
            case MatchInput::Type::Dribble: fits = std::is_same_v<T, MatchInputDribble>; break;
            default: break;
        }
        if (!fits) return nullptr;
        return Ref<T>(dynamic_cast<T*>(input.get()));
    }

    cMatch* match() const;
};

// A chain's outcome at one state.
class MatchPauseResult : public RefCounted {
public:
    InteractionConstants::Conclusion conclusion = InteractionConstants::Conclusion::None;
    float time = 0.0f;  // start time of the deciding state
    bool resultPlayed = false;
    Ref<v3d> position;  // ball at that time
    bool sentToClients = false;
    InteractionChain* chain = nullptr;  // not owned

    MatchPauseResult() = default;
    MatchPauseResult(InteractionChain* chain_, InteractionConstants::Conclusion conclusion_, float time_,
                     v3d* position_)
        : conclusion(conclusion_), time(time_), position(position_), chain(chain_) {}
};

// One passage of play by one side, from its first pause until its outcome.
class InteractionChain : public RefCounted {
public:
    using eType = eInteractionType;
    using Conclusion = InteractionConstants::Conclusion;

    std::int32_t chainID = 0;
    TeamID team = TeamID::UNDEFINED;
    std::vector<Ref<InteractionPhase>> phases;  // in the order added
    MatchInteractions* interactions = nullptr;  // owner; not owned
    float startTime = 0.0f;
    bool concluded = false;
    Ref<InteractionPause> firstPause;
    Ref<InteractionPause> lastPause;
    bool atLeastOnePauseAdded = false;
    Conclusion conclusion = Conclusion::None;
    bool sentToClients = false;

    // Takes the next chain id; with createFirstPhase a Default phase from 0 to 0.
    InteractionChain(MatchInteractions* interactions_, bool createFirstPhase);
    // A chain of the side: takes the next chain id and looks for its first
    // pause in the newest saved state, searching from eventTime - introDuration.
    // It starts with its first phase; without one (no pause could be added
    // yet) at the search time.
    InteractionChain(MatchInteractions* interactions_, TeamID team_, MatchEventType eventType, float eventTime,
                     float introDuration);

    std::int32_t ChainID() const { return chainID; }
    MatchInteractions* Interactions() const { return interactions; }
    void GenerateChainID();
    void OverwriteChainID(std::int32_t id) { chainID = id; }

    // Appends a phase. Phases of a chain leave no gap: one never starts after
    // the latest end among them; and one that would start less than 5 s after
    // the previous chain's last end starts at that end.
    void AddPhase(float start, float end, InteractionPhase::ePhaseType type);
    void AddPhase(InteractionPhase* phase) { phases.push_back(Ref<InteractionPhase>(phase)); }

    // Sets the outcome; the time is not kept.
    void End(Conclusion conclusion_, float time);

    // The first phase with start <= time <= end, or none.
    InteractionPhase* GetPhase(float time) const;
    // The phase with the greatest end (a later one wins a tie; one ending
    // before 0 never), or none.
    InteractionPhase* GetEndPhase() const;
    // The greatest of defaultTime and every phase's end.
    float GetLastPhaseEndTime(float defaultTime) const;

    // The side the event concerns, from the saved states at or after the
    // event time (newest first, never the first state); UNDEFINED when none.
    static TeamID GetInteractingTeam(const cMatch& match, MatchEventType eventType, float eventTime);

    // Looks for the chain's next pause: in the given state, or else in the
    // saved states after time (oldest first; with checkForConclusion also
    // stopping where the chain's passage ends). Does nothing while a pause
    // of the newest timeline is unresolved.
    void CalculateNextPause(cState* state, float time, bool checkForConclusion);
    // Adds a pause for the state's kick when the chain's side is in play;
    // true when one was added.
    bool CheckForNextPauseInChain(cState* state);
    bool CheckStateForPause(cState* state, eType type, float pauseTime);
    // Judges the chain's passage at the state (history index stateIndex):
    // records results, concludes the chain, and answers whether the passage
    // of the chain's side stops here.
    bool HasChainConcluded(cState* state, int stateIndex);

private:
    cMatch& match() const;
};

class MatchInteractions {
public:
    using InteractionChain = ME::InteractionChain;
    using InteractionPhase = ME::InteractionPhase;
    using InteractionPause = ME::InteractionPause;
    using MatchPauseResult = ME::MatchPauseResult;
    using eType = eInteractionType;
    using eState = InteractionPause::eState;

    // Client to server: the client has reached the pause, at that network time.
    struct MatchPauseReady {
        std::int32_t pauseID = 0;
        float networkTime = 0.0f;
        MatchPauseReady() = default;
        MatchPauseReady(std::int32_t pauseID_, float networkTime_) : pauseID(pauseID_), networkTime(networkTime_) {}
    };
    // Server to clients: the network time at which the pause ends.
    struct InteractionPauseActivation {
        std::int32_t pauseID = 0;
        float unpauseEpochTime = 0.0f;
        InteractionPauseActivation() = default;
        InteractionPauseActivation(std::int32_t pauseID_, float unpauseEpochTime_)
            : pauseID(pauseID_), unpauseEpochTime(unpauseEpochTime_) {}
    };
    // Server to clients: the pause was resolved, and how.
    struct InteractionUnpause {
        std::int32_t pauseID = 0;
        eType type = eType::Unknown;
        InteractionUnpause() = default;
        InteractionUnpause(std::int32_t pauseID_, eType type_) : pauseID(pauseID_), type(type_) {}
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
    // Records received for chains not known yet, kept until their chain arrives.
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
    // Seconds of simulation between highlights: 5 match minutes at the match
    // length of the thread's first use.
    static float highlightTimestep();

    std::int32_t totalPauses = 1;
    std::vector<Ref<InteractionChain>> interactionChains;  // creation order; [0] is concluded from the start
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
    cMatch* match = nullptr;  // owner; not owned
    bool initialHighlightTimeSet = false;
    float nextHighlightTime = 0.0f;

    explicit MatchInteractions(cMatch* match_);
    MatchInteractions(const MatchInteractions&) = delete;
    MatchInteractions& operator=(const MatchInteractions&) = delete;

    std::int32_t TotalPauses() const { return totalPauses; }
    std::int32_t TakeChainID() { return nextChainID++; }
    std::int32_t TakePauseID() { return nextPauseID++; }

    // ---- chains and phases ----
    // Starts a chain for the side the event concerns; false when none does.
    bool BeginChain(MatchEventType eventType, float chainEventTime, float introDuration);
    // The newest chain not concluded; none otherwise.
    InteractionChain* GetIncompleteChain() const;
    // The chain with the id, else UNASSIGNED_CHAIN.
    InteractionChain* GetChain(std::int32_t chainID) const;
    // Newest chain first, a chain's phases in order: the first with
    // start <= time <= end; none otherwise.
    InteractionPhase* GetNewestActivePhase(float time) const;
    // Newest chain first, a chain's phases from its last: the first with
    // start < time < end; otherwise GetLatestPhase.
    InteractionPhase* GetLivePhase(float time) const;
    // Of the phases starting before the time, the one with the greatest end;
    // the first chain's first phase wins ties and stands when none qualifies.
    InteractionPhase* GetLatestPhase(float time) const;
    // Skipping the first chain: the first phase not yet shown that starts
    // before the time.
    InteractionPhase* GetNextUnseenPhase(float time) const;

    // ---- the checks after each generated state (outside the online client) ----
    // A generated tackle on a player who was dribbling in the previous state
    // is replaced: a PREVENT_TACKLE rollback to that state; true when one was
    // registered (the other checks are then skipped for the state).
    bool CheckForRollback(cState* state, int stateIndex);
    // The open chain judges a state of the newest timeline.
    void CheckForInteractionChainEndings(cState* state, int stateIndex);
    // The open chain looks for its next pause; without one an interactable
    // state (or the tutorial's one-shot chain) starts a chain.
    void CheckForInteractionChainStart(cState* state);

    // ---- pauses ----
    // The first pause (of the first totalPauses) not answered whose timeline
    // is not older than the match's newest; none otherwise.
    InteractionPause* GetNextUnresolvedPause() const;
    InteractionPause* GetNextPause() const { return GetNextUnresolvedPause(); }
    // The same, among pauses whose pause time - 0.01 is before the time.
    InteractionPause* GetNextPause(float time) const;
    // Of the answered pauses with a state time above 0 and above the cutoff,
    // the one with the latest state time (the first on ties).
    InteractionPause* GetLastInteractedPause(float cutoffTime) const;
    // The last answered pause with pause time <= time < finish time.
    InteractionPause* GetIncompletePause(float time) const;
    // The first answered pause whose state time is within 0.05 s of the time.
    InteractionPause* GetInteractedPauseAtTime(float time) const;
    InteractionPause* GetPauseWithID(std::int32_t pauseID) const;
    // False while an answered pause covers the time and the time is before
    // that pause's state.
    bool IsValidFuture(float time) const;

    // Makes a pause of the chain (aftermath 5 s, whatever is asked), draws a
    // computer-managed side's reaction time, appends and counts it and makes
    // it the chain's latest (and maybe first) pause; outside the online
    // client the chain gets a Pause phase 3 s either side of the state.
    Ref<InteractionPause> AddPause(eType type, InteractionChain* chain, std::int32_t engineState,
                                   std::int32_t timelineID, float pauseTime, float stateTime, float duration,
                                   v3d* position, v3d* endPosition, cPlayer* player, float aftermath);
    // Appends a ready pause and counts it.
    void AddPause(InteractionPause* pause);

    // An input that answers a pause, sent for the given side. It is taken
    // only for a known pause of that side's chain that is still unanswered,
    // has no input and belongs to the newest timeline, and only when its
    // values check out (MatchInput::Validate, which clamps them); anything
    // else is refused with a warning and changes nothing. A taken input is
    // timed at its pause's state, the match is asked to roll back to that
    // time, and the pause is resolved. True when taken.
    bool AddInput(MatchInput* input, TeamID side);

    bool HasPauseResultAtTime(float time) const;
    Ref<MatchPauseResult> AddPauseResult(InteractionChain* chain, InteractionConstants::Conclusion conclusion,
                                         float time, v3d* position);
    void AddPauseResult(MatchPauseResult* result) { pauseResults.push_back(Ref<MatchPauseResult>(result)); }

    // The kind of kick of a saved state.
    static eType ConvertActionToInteractionType(const cState* state);

    // Result pop-ups due by the viewer's time (each shown once).
    void TriggerResultVisuals(float time);

    // ---- housekeeping ----
    // Drops the pauses (after the placeholder) that finished before the time.
    void DestroyOld(float time);
    // Drops the pauses and results after the time.
    void ChopEnd(float time);

private:
    // Whether a rollback not performed yet still links the pause.
    bool LinkedToRollback(const InteractionPause* pause) const;
};

}  // namespace ME
