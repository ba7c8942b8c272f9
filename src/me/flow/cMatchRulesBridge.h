#pragma once
// What the rules of play ask of the sides, the players and the rest of the
// match root, reached through one place. The rules call team-shape, plan and
// celebration operations that join the engine with the team and player
// logic; an operation that is not there yet fails loudly at the call, naming
// what is missing, and is never skipped.
//
// Only the formation scenario of a state is optional: while the match has no
// formation parameters nothing can have set them, so they count as not set
// and resetting them does nothing.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/p3d.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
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

// The side's formation places compressed into its own half.
template <class Team>
std::vector<v2d> formationToOwnHalf(Team& t) {
    if constexpr (requires { std::vector<v2d>(t.formationToOwnHalf(t.formationMetres)); })
        return std::vector<v2d>(t.formationToOwnHalf(t.formationMetres));
    else missing("cTeam::formationToOwnHalf");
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

template <class Team>
void quickPositionsAndEnds(Team& t, bool withBall) {
    if constexpr (requires { t.CreateQuickTeamPos(); }) t.CreateQuickTeamPos();
    else missing("cTeam::CreateQuickTeamPos");
    if constexpr (requires { t.StoreStateEndPositions(withBall); }) t.StoreStateEndPositions(withBall);
    else missing("cTeam::StoreStateEndPositions");
}

template <class Team, class Result>
void halftimeInstructions(Team& t, Result& result) {
    if constexpr (requires { t.halftimeInstructions(result); }) t.halftimeInstructions(result);
    else missing("cTeam::halftimeInstructions");
}

// ---- the players ------------------------------------------------------------------------

// ---- the rest of the match root ---------------------------------------------------------

template <class Match>
void processShootout(Match& m) {
    if constexpr (requires { m.processShootout(); }) m.processShootout();
    else missing("cMatch::processShootout (the penalty shoot-out)");
}

template <class Match>
Ref<cPlayResult> processTutorialPassShoot(Match& m) {
    if constexpr (requires { Ref<cPlayResult>(m.processTutorialPassShoot()); })
        return Ref<cPlayResult>(m.processTutorialPassShoot());
    else if constexpr (requires { m.processTutorialPassShoot(); }) {
        m.processTutorialPassShoot();
        return nullptr;
    } else {
        missing("cMatch::processTutorialPassShoot (the tutorial pass-and-shoot script)");
    }
}

template <class Match>
void resetSetPiece(Match& m) {
    if constexpr (requires { m.currentSetPiece = decltype(m.currentSetPiece)::NONE; })
        m.currentSetPiece = decltype(m.currentSetPiece)::NONE;
}

// Throw-ins mark the set piece so that the sides' shape code knows it.
template <class Match>
void setThrowInSetPiece(Match& m) {
    if constexpr (requires { m.currentSetPiece = decltype(m.currentSetPiece)::THROW_IN; })
        m.currentSetPiece = decltype(m.currentSetPiece)::THROW_IN;
    else missing("cMatch::currentSetPiece (eFormationSetPiece, for a throw-in)");
}

template <class Match>
void resetFormationParams(Match& m) {
    if constexpr (requires { m.formationParams->Reset(); }) {
        if (m.formationParams) m.formationParams->Reset();
    } else if constexpr (requires { m.formationParams.Reset(); }) {
        m.formationParams.Reset();
    }
}

template <class Match>
bool formationParamsSet(Match& m) {
    if constexpr (requires { static_cast<bool>(m.formationParams->isSet); })
        return m.formationParams && m.formationParams->isSet;
    else if constexpr (requires { static_cast<bool>(m.formationParams.isSet); })
        return m.formationParams.isSet;
    else return false;
}

// Both shapes of the open-play formation for the scenario's ball.
template <class Match>
void calculateFormations(Match& m) {
    missing("cFormation::CalculateFormations");
}

// The scenario's side into formation towards the ball.
template <class Match>
void formationsToBallPos(Match& m) {
    missing("cTeam::formationsToBallPos");
}

// The shape of open play after the player on the ball has played his action.
template <class Match>
void setPlayerInControlFormation(Match&, cTeam*, float, v3d*, TeamID, float, float) {
    missing("cMatch::formationParams (cFormation::cFormationParams::Set, scenario PlayerInControl)");
}

template <class Match>
void setFormationScenario(Match& m, const char* scenario) {
    missing(std::string("cMatch::formationParams (cFormation::cFormationParams::Set, scenario ") + scenario + ")");
}

// Both sides into formation towards a ball position, each run stretched to
// at least maxTime; the team in play moves first.
template <class Match>
void formationsToBall(Match& m, v3d* ballPos, TeamID teamInPlay, float maxTime) {
    missing("cTeam::formationToBallPos with cFormation::cFormationOptions");
}

}  // namespace ME::rules
