#pragma once
// The attacking style a restart of the side in play is planned by: the
// "attackingstyle" instruction of that side's tactics in force, with changes
// still waiting for a stoppage left out. Goal kicks and keeper kicks choose
// the flank of their long ball by it.
#include "me/flow/cMatch.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cTactics.h"

#include <stdexcept>

namespace ME {

inline int attackingStyleInForce(cMatch& m) {
    Ref<cTactics> inForce = m.getTeamTactics(m.teamInPlay, true);
    if (!inForce || !inForce->inst) throw std::logic_error("attackingStyleInForce: the side in play has no tactics in force");
    return static_cast<int>(inForce->inst->attackingstyle.value);
}

}  // namespace ME
