#include "match/stats/GoalCredit.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StateReading.h"
#include "me/flow/actions.h"

#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/team/cTeamState.h"

#include <stdexcept>
#include <variant>
#include <vector>

namespace stats {

GoalCredit GoalCredit::Decide(ME::TeamID firstTeam, int firstNumber, ME::TeamID secondTeam, int secondNumber,
                              ME::TeamID attacking, int goalType) {
    GoalCredit c;
    c.goalType = goalType;
    if (firstTeam == attacking) {
        c.scorerTeam = firstTeam;
        c.scorer = firstNumber;
        c.assistTeam = secondTeam;
        c.assister = secondNumber;
    } else if (firstNumber == 1) {
        c.scorerTeam = secondTeam;
        c.scorer = secondNumber;
        c.goalType = secondTeam == attacking ? goalType : OWN_GOAL;
    } else if (secondTeam == attacking) {
        c.scorerTeam = secondTeam;
        c.scorer = secondNumber;
    } else {
        c.scorerTeam = firstTeam;
        c.scorer = firstNumber;
        c.assistTeam = secondTeam;
        c.assister = secondNumber;
        c.goalType = OWN_GOAL;
    }
    // Nobody assists his own goal: a goal the scorer's own pass or cross
    // put in names him twice.
    if (c.assistTeam == c.scorerTeam && c.assister == c.scorer) c.assistTeam = ME::TeamID::UNDEFINED;
    if (c.assistTeam == ME::TeamID::UNDEFINED) c.assister = 0;
    return c;
}

namespace {
const std::vector<ME::cPlayerID>& PlayersOf(const ME::cState& state) {
    const ME::cStateInfo* info = state.engineStateInfo.get();
    const ME::InfoValue* v = info ? info->find("players") : nullptr;
    const auto* players = v ? std::get_if<std::vector<ME::cPlayerID>>(v) : nullptr;
    if (!players || players->size() < 2)
        throw std::out_of_range("a goal state has no usable \"players\" entry (two player references)");
    return *players;
}
}  // namespace

GoalCredit GoalCredit::OfState(const ME::cState& state, float ballX) {
    const std::vector<ME::cPlayerID>& players = PlayersOf(state);
    int homeDirection = 1;
    auto it = state.teams.find(ME::TeamID::HOME);
    if (it != state.teams.end() && it->second) homeDirection = it->second->goalDirection;
    const int goalType = state.engineStateInfo->tryInt("shotInfo").value_or(0);
    const ME::TeamID attacking = ballX * static_cast<float>(homeDirection) < 0.0f ? ME::TeamID::AWAY : ME::TeamID::HOME;
    return Decide(players[0].team, players[0].playerNum, players[1].team, players[1].playerNum, attacking, goalType);
}

void GoalCredit::WriteBack(ME::cState& state) const {
    ME::InfoValue* v = state.engineStateInfo->find("players");
    auto& players = std::get<std::vector<ME::cPlayerID>>(*v);
    players[0] = ME::cPlayerID(scorer, scorerTeam);
    players[1] = ME::cPlayerID(assister, assistTeam);
    state.engineStateInfo->set("goalType", static_cast<std::int32_t>(goalType));
}

void GoalCredit::RecordGoal(ME::cState& state) {
    MatchEventManager& manager = MatchEventManager::Instance();
    // The ball of the state at its own time (a received state's, not the
    // one on screen, which is usually at an earlier moment).
    const GoalCredit credit = OfState(state, reading::BallAt(state.time).x);
    // A state's shot is recorded by the state after it, so a goal straight
    // from a shot brings its own shot, whatever was recorded before it (an
    // earlier saved shot, say). A goal after a state that came of a shot (a
    // save that went in) has had its shot recorded by that state. A goal of
    // any other action (a tackle or a cross that went in) is no shot: the
    // match's own statistics count it as none, and the figures agree.
    if (state.prevAction == ME::actions::SHOOT)
        manager.AddNewEvent(std::make_shared<ShotEvent>(state, true, false), true);
    manager.AddNewEvent(std::make_shared<ScoreEvent>(state, credit.OwnGoal(), credit.HasAssist(), credit.scorerTeam,
                                                     credit.scorer, credit.assistTeam, credit.assister),
                        true);
    credit.WriteBack(state);
}

}  // namespace stats
