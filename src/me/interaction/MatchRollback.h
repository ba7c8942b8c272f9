#pragma once
// One registered rollback: the time the match goes back to, why, and the
// interaction pause whose input caused it, if any (see MatchRollbacks.h).
#include "me/geometry/Ref.h"

#include <cstdint>

namespace ME {

class InteractionPause;

class MatchRollback : public RefCounted {
public:
    enum class Reason : std::int32_t { UNDEFINED = 0, INPUT = 1, PREVENT_TACKLE = 2 };

    float time = 0.0f;  // to roll back to; for an input, the start of the pause's state
    bool rolledBack = false;
    Reason reason = Reason::UNDEFINED;
    bool hasPause = false;
    InteractionPause* pause = nullptr;  // the pause whose input caused it; owned by the registry

    MatchRollback(float time_, Reason reason_, InteractionPause* pause_)
        : time(time_), reason(reason_), hasPause(pause_ != nullptr), pause(pause_) {}

    void SetRolledBack() { rolledBack = true; }

    // Not performed yet, and either without a pause or with a pause that has
    // been answered and holds an input.
    bool IsPending() const;
};

}  // namespace ME
