#pragma once
// The on-ball player's course of actions for the coming states. A plan is a
// shared object: the match holds its current and previous plans, and every
// saved state holds the plan that was current when it was saved.
#include "me/geometry/Ref.h"
#include "me/player/cAction.h"

#include <vector>

namespace ME {

class cPlan : public RefCounted {
public:
    std::vector<Ref<cAction>> actions;  // in the order they are played

    cPlan() = default;
    virtual ~cPlan() = default;
};

}  // namespace ME
