#pragma once
// The outcome of an interaction chain at one state: how the passage ended,
// when and where, for the result pop-up.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionConstants.h"

#include <limits>

namespace ME {

class InteractionChain;

// A chain's outcome at one state.
class MatchPauseResult : public RefCounted {
public:
    InteractionConstants::Conclusion conclusion = InteractionConstants::Conclusion::None;
    float time = 0.0f;  // start time of the deciding state
    bool resultPlayed = false;
    Ref<v3d> position;  // ball at that time
    bool sentToClients = false;
    InteractionChain* chain = nullptr;  // not owned

    // ---- rollback ----
    // Start of the generated state whose interaction checks recorded the
    // result; NaN for a result made otherwise (received, or made by hand).
    float madeAt = std::numeric_limits<float>::quiet_NaN();

    MatchPauseResult() = default;
    MatchPauseResult(InteractionChain* chain_, InteractionConstants::Conclusion conclusion_, float time_,
                     v3d* position_)
        : conclusion(conclusion_), time(time_), position(position_), chain(chain_) {}
};

}  // namespace ME
