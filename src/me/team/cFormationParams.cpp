/*
 * Fills and clears one request; Reset touches only the flag and the scenario, so the other fields
 * keep old values that count only while isSet is true.
 */
#include "me/team/cFormationParams.h"

namespace ME {

void cFormationParams::Reset() {
    isSet = false;
    scenario = FormationScenario::Undefined;
}

void cFormationParams::Set(FormationScenario scenario_, cTeam* team_, float time_, v3d* ballPos_, TeamID teamInPlay_,
                           float attackBiasMod, float defenceBiasMod) {
    scenario = scenario_;
    team = team_;
    time = time_;
    // A null ball gives the origin, not the previous position.
    if (ballPos_) v3d::copy(ballPos_, ballPos);
    else v3d::set(ballPos, 0.0f, 0.0f, 0.0f);
    teamInPlay = teamInPlay_;
    attackBias = attackBiasMod;
    defenceBias = defenceBiasMod;
    isSet = true;
}

}  // namespace ME
