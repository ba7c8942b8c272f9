#pragma once
// What the rules of play still ask of the sides that the sides do not offer
// yet: the walk off the pitch and half-time instructions. Each is reached through one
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
float returnPlayersToTunnel(Team& t, float speed) {
    if constexpr (requires { static_cast<float>(t.returnPlayersToTunnel(speed)); })
        return static_cast<float>(t.returnPlayersToTunnel(speed));
    else missing("cTeam::returnPlayersToTunnel");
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
