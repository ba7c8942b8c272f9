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
#include "me/flow/MatchEventType.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionConstants.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchPauseResult.h"
#include "me/interaction/eInteractionType.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace ME {

class cMatch;
class cPlayer;
class cState;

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
    // has no input and belongs to the newest timeline, and only when it
    // passes CheckInputAtPause (values in range, a kick that fits the
    // pause, a receiver on the pitch; targets brought into the pitch); anything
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
    // A rollback to the time: the bookkeeping goes back to how it stood
    // before anything at or after the time happened. What the checks of the
    // generated states from the time on recorded is taken back: the chains
    // they began go, the chains they concluded are open again, their phases,
    // pauses and results go, the next chain and pause ids and the highlight
    // time are what they were, and the tutorial's one-shot chain they used up
    // is there again; so are the rollback records and forced futures of that
    // stretch (MatchRollbacks::ChopEnd). A pause a rollback still to be
    // performed reads stays, with all its state's checks recorded. Records
    // not made by those checks (received from the server, made by hand) keep
    // the plain rule: pauses whose pause time and results whose time is after
    // the time go.
    void ChopEnd(float time);

    // ---- pause handling on client and server (defined in MatchPauseHandling.cpp) ----
    // One frame of the viewer's clock against the pauses: hands the user's
    // pause to the swipe input, tells the server the client has reached a
    // pause, slows into it and holds the clock there until it is answered.
    // networkTime is the network clock now. Returns the live time to use.
    float UpdateClient(float liveTime, float deltaTime, float networkTime);
    // Simulation time covered so far by the slow-down into the pause.
    float GetTransitionProgress(const InteractionPause* activePause, float deltaTime, float networkTime,
                                float transitionRealtime, float transitionPow, float startSpeed, float endSpeed) const;
    // Server side: a client of the side reached the pause. Only the chain
    // side's record counts (or any record while the other side is a bot);
    // the readiness is stamped with the server's own receive time, never
    // the client's clock. Records of the other side change nothing.
    void RegisterPauseReady(TeamID team, const MatchPauseReady& pauseReady, float serverReceiveTime);
    // Client side: the server's lists of answered and of activated pauses.
    void SetPausesInteracted(const std::vector<InteractionUnpause>& pauses);
    void SetPausesActivated(const std::vector<InteractionPauseActivation>& activations);
    // Server-side frame handler of the pause clock; nothing calls it.
    float UpdateServer(float liveTime, float deltaTime, float networkTime);
    // The side the user plays in this match.
    static TeamID UserTeam();

    // ---- rollback ----
    // Start of the generated state whose interaction checks are running, NaN
    // outside them: what the checks record is stamped with it, so that a
    // rollback can take back what the abandoned future recorded.
    float checkedStateTime = std::numeric_limits<float>::quiet_NaN();
    // Start of the state whose checks last used up the tutorial's one-shot
    // chain; NaN when none has since the last rollback before it.
    float tutorialChainTakenAt = std::numeric_limits<float>::quiet_NaN();

private:
    // Whether a rollback not performed yet still links the pause.
    bool LinkedToRollback(const InteractionPause* pause) const;
};

}  // namespace ME
