#pragma once
// The on-ball player's course of actions for the coming states. A plan is a
// shared object: the match holds its current and previous plans, and every
// saved state holds the plan that was current when it was saved.
#include "me/geometry/Ref.h"
#include "me/player/cAction.h"
#include "me/player/subPlan.h"

#include <string>
#include <vector>

namespace ME {

class cPlayer;

class cPlan : public RefCounted {
public:
    subPlan intent = subPlan::NONE;
    std::vector<Ref<cAction>> actions;  // in the order they are played
    int actionsCount = 0;               // scratch of the find operations
    std::string debugSelectedAction;

    cPlan() = default;
    explicit cPlan(subPlan intent_) : intent(intent_) {}
    virtual ~cPlan() = default;

    cAction* findFirstActionOfType(cAction::Type type);
    cAction* findLastActionOfType(cAction::Type type);
    // The last pass, long ball or ball into space; none otherwise.
    cAction* findLastPlayerTargettingAction();
    // The receiver named by the plan's last turn, or none.
    cPlayer* getReciever();
};

}  // namespace ME
