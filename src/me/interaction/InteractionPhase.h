#pragma once
// A phase of an interaction chain: a stretch of match time the presentation
// treats as build-up, pause, result or celebration. Owned by its chain.
#include "me/geometry/Ref.h"

#include <cstdint>
#include <limits>

namespace ME {

class InteractionChain;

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

    // ---- rollback ----
    // Start of the generated state whose interaction checks added the phase;
    // NaN for a phase made otherwise (received, or made by hand).
    float madeAt = std::numeric_limits<float>::quiet_NaN();

    InteractionPhase() = default;
    InteractionPhase(InteractionChain* chain_, float startTime_, float endTime_, ePhaseType type_)
        : chain(chain_), startTime(startTime_), endTime(endTime_), type(type_) {}
};

}  // namespace ME
