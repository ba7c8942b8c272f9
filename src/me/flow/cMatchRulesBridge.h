#pragma once
// What the rules of play still ask of the sides that the sides do not offer
// yet: their facing, workload and moods, the walk off the pitch and
// half-time instructions. Each is reached through one
// place: the call is made once the side offers it, and until then it fails
// loudly at the call, naming what is missing; it is never skipped.
#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlan.h"
#include "me/team/cTeam.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ME::rules {

// Names the state being handled, so that the failure says where the match stopped.
[[noreturn]] inline void missing(const std::string& what) {
    std::string where;
    if (const cMatch* m = cMatch::instance) {
        const std::string name = engineStates::GetConstantName(m->engineState);
        where = " (state " + std::to_string(m->engineState) + (name.empty() ? "" : " " + name) + ")";
    }
    throw std::logic_error("rules of play: " + what + " is not built yet" + where);
}

// ---- the sides --------------------------------------------------------------------------

template <class Team>
void updateRotation(Team& t, float interval) {
    if constexpr (requires { t.updateRotation(interval); }) t.updateRotation(interval);
    else missing("cTeam::updateRotation");
}

template <class Team>
void setDribbleCount(Team& t) {
    if constexpr (requires { t.setDribbleCount(); }) t.setDribbleCount();
    else missing("cTeam::setDribbleCount");
}

template <class Team>
float returnPlayersToTunnel(Team& t, float speed) {
    if constexpr (requires { static_cast<float>(t.returnPlayersToTunnel(speed)); })
        return static_cast<float>(t.returnPlayersToTunnel(speed));
    else missing("cTeam::returnPlayersToTunnel");
}

template <class Team>
void updateStructureAndEnergy(Team& t, float interval) {
    if constexpr (requires { t.UpdateStructure(interval); }) t.UpdateStructure(interval);
    else missing("cTeam::UpdateStructure");
    if constexpr (requires { t.UpdateEnergy(interval); }) t.UpdateEnergy(interval);
    else missing("cTeam::UpdateEnergy");
}

template <class Team>
void updatePatience(Team& t, cPlan* plan, float interval) {
    if constexpr (requires { t.UpdatePatience(plan, interval); }) t.UpdatePatience(plan, interval);
    else missing("cTeam::UpdatePatience");
}

template <class Team>
void regenPatience(Team& t, float interval) {
    if constexpr (requires { t.RegenPatience(interval); }) t.RegenPatience(interval);
    else missing("cTeam::RegenPatience");
}

template <class Team, class Result>
void halftimeInstructions(Team& t, Result& result) {
    if constexpr (requires { t.halftimeInstructions(result); }) t.halftimeInstructions(result);
    else missing("cTeam::halftimeInstructions");
}

// Both sides into formation towards a ball position, each run stretched to
// at least maxTime; the team in play moves first.
inline void formationsToBall(cMatch& m, v3d* ballPos, TeamID teamInPlay, float maxTime) {
    cFormationOptions options;
    options.maxTime = maxTime;
    cTeam* first = m.team(teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME);
    first->formationToBallPos(ballPos, teamInPlay, &options);
    first->otherTeam->formationToBallPos(ballPos, teamInPlay, &options);
}

}  // namespace ME::rules
