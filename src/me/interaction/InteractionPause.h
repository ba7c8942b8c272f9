#pragma once
// An interaction pause: the stop before one kick of the interacting side,
// during which the user may swipe an input. Kept by the interaction registry
// and shared with the state messages; the chain and registry links are plain
// pointers.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/eInteractionType.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace ME {

class cMatch;
class cPlayer;
class InteractionChain;
class MatchInteractions;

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

    // ---- rollback ----
    // Start of the generated state whose interaction checks made the pause;
    // NaN for a pause made otherwise (received, or made by hand).
    float madeAt = std::numeric_limits<float>::quiet_NaN();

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

}  // namespace ME
