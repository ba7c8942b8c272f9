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
#include "me/team/cFormation.h"
#include "me/team/cTeam.h"

#include <stdexcept>
#include <string>
#include <type_traits>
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

// Sends the side to its kick-off positions; the longest run time.
template <class Team>
float returnPlayersToKickOffPositions(Team& t, int speed, TeamID kickOffTeam) {
    std::vector<float> times{0.0f};
    if constexpr (requires { t.returnPlayersToKickOffPositions(speed, kickOffTeam, &times, false, false, false); }) {
        t.returnPlayersToKickOffPositions(speed, kickOffTeam, &times, false, false, false);
        return times[0];
    } else if constexpr (requires {
                             t.returnPlayersToKickOffPositions(speed, kickOffTeam, times.data(), false, false, false);
                         }) {
        t.returnPlayersToKickOffPositions(speed, kickOffTeam, times.data(), false, false, false);
        return times[0];
    } else {
        missing("cTeam::returnPlayersToKickOffPositions");
    }
}

template <class Team>
float celebrateGoal(Team& t, cStateInfo* info, int shootoutDir) {
    if constexpr (requires { static_cast<float>(t.celebrateGoal(info, shootoutDir)); })
        return static_cast<float>(t.celebrateGoal(info, shootoutDir));
    else missing("cTeam::celebrateGoal");
}

// The side's kick-off taker, or none.
template <class Team>
cPlayer* kickoffTaker(Team& t) {
    if constexpr (requires { t.getKickoffTaker(); }) {
        auto taker = t.getKickoffTaker();
        if constexpr (std::is_pointer_v<decltype(taker)>) return taker;
        else return t.players.get(static_cast<int>(taker));
    } else {
        missing("cTeam::getKickoffTaker");
    }
}

// The passer plays the dead ball to the taker near pos; when the taker has it.
template <class Team>
float giveBallToPlayer(Team& t, cPlayer* passer, cPlayer* taker, v3d* pos, float minTime) {
    if constexpr (requires { static_cast<float>(t.giveBallToPlayer(passer, taker, pos, minTime)); })
        return static_cast<float>(t.giveBallToPlayer(passer, taker, pos, minTime));
    else missing("cTeam::giveBallToPlayer");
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

template <class Team>
void teamFormAddons(Team& t, float chance, float score) {
    if constexpr (requires { t.teamFormAddons(chance, score); }) t.teamFormAddons(chance, score);
    else missing("cTeam::teamFormAddons");
}

// ---- the players ------------------------------------------------------------------------

template <class Player>
Ref<cPlan> selectPlan(Player& p, float interval) {
    constexpr auto openPlay = cSoccerEngine::specialShotTypes::OPEN_PLAY;
    if constexpr (requires { Ref<cPlan>(p.selectPlan(openPlay, interval, nullptr)); })
        return Ref<cPlan>(p.selectPlan(openPlay, interval, nullptr));
    else missing("cPlayer::selectPlan");
}

template <class Player>
void runPlan(Player& p, cPlan* plan, float interval) {
    if constexpr (requires { p.runPlan(plan, interval); }) p.runPlan(plan, interval);
    else missing("cPlayer::runPlan");
}

template <class Player>
void endPlan(Player& p) {
    if constexpr (requires { p.endPlan(); }) p.endPlan();
    else missing("cPlayer::endPlan");
}

template <class Player>
Ref<cPlayResult> checkDelayedEvents(Player& p) {
    if constexpr (requires { Ref<cPlayResult>(p.checkDelayedEvents()); })
        return Ref<cPlayResult>(p.checkDelayedEvents());
    else missing("cPlayer::checkDelayedEvents");
}

template <class Player>
Ref<p3d> calcFreeBall(Player& p, v3d* velocity, float gravity) {
    if constexpr (requires { Ref<p3d>(p.calcFreeBall(velocity, gravity, nullptr, 0.0f, nullptr)); })
        return Ref<p3d>(p.calcFreeBall(velocity, gravity, nullptr, 0.0f, nullptr));
    else missing("cPlayer::calcFreeBall");
}

// Who reaches the ball first along the flight, and the state that follows.
template <class Player>
Ref<cPlayResult> interceptFreeBall(Player& p, p3d* flight, float timeStep, bool dive) {
    if constexpr (requires {
                      Ref<cPlayResult>(p.interceptFreeBallNew(flight, timeStep, TeamID::UNDEFINED, true, true,
                                                              nullptr, false, dive, false, false, nullptr));
                  })
        return Ref<cPlayResult>(p.interceptFreeBallNew(flight, timeStep, TeamID::UNDEFINED, true, true, nullptr,
                                                       false, dive, false, false, nullptr));
    else missing("cPlayer::interceptFreeBallNew");
}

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
inline void calculateFormations(cMatch& m) {
    cFormation::CalculateFormations(m.attackers, m.defenders, m.formationParams.ballPos);
}

// The scenario's side moves both sides into formation towards the ball.
inline void formationsToBallPos(cMatch& m) {
    if (!m.formationParams.team) throw std::logic_error("rules of play: the formation parameters name no side");
    m.formationParams.team->formationsToBallPos(m.formationParams);
}

inline void setFormationScenario(cMatch& m, FormationScenario scenario, cTeam* team, float time, v3d* ballPos,
                                 TeamID teamInPlay) {
    m.formationParams.Set(scenario, team, time, ballPos, teamInPlay, 0.0f, 0.0f);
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
