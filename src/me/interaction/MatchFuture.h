#pragma once
// A forced future: a one-shot instruction to the regenerated match after a
// rollback (NO_DRIBBLE: the ball holder's next plan choice at or after its
// time rejects the dribble).
#include "me/geometry/Ref.h"

#include <cstdint>

namespace ME {

class MatchFuture : public RefCounted {
public:
    enum class Outcome : std::int32_t { NONE = 0, NO_DRIBBLE = 1 };

    float time = 0.0f;
    bool performed = false;
    Outcome outcome = Outcome::NONE;

    MatchFuture(float time_, Outcome outcome_) : time(time_), outcome(outcome_) {}

    void SetPerformed() { performed = true; }
};

}  // namespace ME
