// The find operations of a plan: the actions of a kind, the last action that
// plays the ball to somebody, and the receiver its turn prepared for.
#include "me/player/cPlan.h"

#include "me/player/cActions.h"

namespace ME {

cAction* cPlan::findFirstActionOfType(cAction::Type type) {
    for (actionsCount = 0; actionsCount < static_cast<int>(actions.size()); ++actionsCount) {
        cAction* a = actions[static_cast<std::size_t>(actionsCount)];
        if (a && a->type == type) return a;
    }
    return nullptr;
}

cAction* cPlan::findLastActionOfType(cAction::Type type) {
    for (actionsCount = static_cast<int>(actions.size()) - 1; actionsCount >= 0; --actionsCount) {
        cAction* a = actions[static_cast<std::size_t>(actionsCount)];
        if (a && a->type == type) return a;
    }
    return nullptr;
}

cAction* cPlan::findLastPlayerTargettingAction() {
    for (actionsCount = static_cast<int>(actions.size()) - 1; actionsCount >= 0; --actionsCount) {
        cAction* a = actions[static_cast<std::size_t>(actionsCount)];
        if (a && (a->type == cAction::Type::PASS || a->type == cAction::Type::LONG_BALL ||
                  a->type == cAction::Type::SPACE_BALL))
            return a;
    }
    return nullptr;
}

cPlayer* cPlan::getReciever() {
    auto* turn = dynamic_cast<cActionTurn*>(findLastActionOfType(cAction::Type::TURN));
    return turn && turn->turnInfo ? turn->turnInfo->receiver : nullptr;
}

}  // namespace ME
