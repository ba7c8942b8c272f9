// Live updates: what must happen when the viewer reaches a saved state (the
// engine simulates up to a minute ahead): statistics, goal attribution, the
// computer manager's reactions, tactics suggestions and the hand-over to the
// scene, the commentary and the overlay. Everything is read from the state
// being updated, never from the latest simulated one.
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"

#include "me/flow/cCommentary.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// UNDEFINED, which a loose ball can leave as the side in play, fails this test. The possession
// step below relies on that: time with no owner is credited to neither side.
bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// Takes the direction from the saved state instead of the team object. The simulation runs ahead
// of the viewer and may already have changed ends, so the team's present direction could have the
// opposite sign to the one that held at this state.
int goalDirectionIn(const cState& live, TeamID side) {
    auto it = live.teams.find(side);
    if (it == live.teams.end() || !it->second)
        throw std::logic_error("cMatch::doLiveUpdates: the live state holds no team state for a side");
    return it->second->goalDirection;
}

// The same key may hold a plain vector or an InfoIntList, so both forms are tried and a copy is
// returned. A missing key and a value of another type end in the same exception, so a caller never
// mistakes a damaged state for an empty list.
std::vector<std::int32_t> intList(const cStateInfo& info, const std::string& key) {
    const InfoValue* v = info.find(key);
    if (v) {
        if (const auto* arr = std::get_if<std::vector<std::int32_t>>(v)) return *arr;
        if (const auto* list = std::get_if<InfoIntList>(v)) return list->items;
    }
    throw std::out_of_range("cMatch::doLiveUpdates: the state information has no list \"" + key + "\"");
}

// The goal of a state the live update has not taken in, by the one rule.
GoalAttribution decideGoal(const cMatch& m, const cState& goal) {
    if (!m.ball) throw std::logic_error("cMatch::goalAttribution: the match has no ball");
    // The ball is asked for its place at the goal's own absolute time, because by now the
    // simulation may have moved it well past the goal. The callback offers Decide the last number
    // in the credited side's on-pitch list; the empty check comes first because back() on an empty
    // vector is undefined.
    const float ballX = m.ball->getPositionAbs(goal.time)->vx;
    return GoalAttribution::Decide(goal, ballX, [&m](TeamID credited) {
        const std::vector<int> onPitch = m.teams.at(credited)->getPlayersOnPitch(nullptr);
        if (onPitch.empty()) throw std::logic_error("cMatch::goalAttribution: the credited side has no player on the pitch");
        return onPitch.back();
    });
}

}  // namespace

// doLiveUpdates writes the decided scorer, assist and goal type into the state and sets
// liveUpdated as its last step. Before that the attribution has to be worked out afresh;
// afterwards the recorded one is preferred, and it is worked out again only when Recorded yields
// nothing.
GoalAttribution cMatch::goalAttribution(const cState& goal) const {
    if (goal.liveUpdated)
        if (std::optional<GoalAttribution> recorded = GoalAttribution::Recorded(goal)) return *recorded;
    return decideGoal(*this, goal);
}

void cMatch::doLiveUpdates(int index) {
    if (index < 0 || index >= static_cast<int>(stateHistory.size()))
        throw std::out_of_range("cMatch::doLiveUpdates: no saved state at index " + std::to_string(index));
    if (!matchStats) throw std::logic_error("cMatch::doLiveUpdates: the match is not initialised");

    Ref<cState> liveRef = stateHistory[static_cast<std::size_t>(index)];
    cState& live = *liveRef;
    // Stays null when the index is the newest saved state. The commentary is the one consumer
    // below and is then handed a null pointer as its next state.
    Ref<cState> next = index + 1 < static_cast<int>(stateHistory.size())
                           ? stateHistory[static_cast<std::size_t>(index + 1)]
                           : Ref<cState>();
    liveStateIndex = index;
    tutorialStart = true;
    const float savedSimTime = simTime;
    // simTime is shared by the whole match, so it is moved back to the live state's moment for the
    // length of this call. The guard object restores the simulation's value on every way out,
    // including the early return and an exception; without it the simulation would carry on from
    // the viewer's time.
    simTime = live.time;
    struct RestoreSimTime {
        float value;
        ~RestoreSimTime() { cMatch::simTime = value; }
    } restore{savedSimTime};

    // A state is processed once; later calls only repeat the overlay hand-over.
    if (live.stateCount <= liveMatchStateCount) {
        hooks().GenerateUIEvents(&live);
        live.liveUpdated = true;
        return;
    }

    const float liveClock = std::floor(live.clockTime);
    const int state = live.engineState;
    cStateInfo* info = live.engineStateInfo.get();

    engineState = state;
    if (state == engineStates::KICK_OFF) matchStats->registerTimingEvent(liveClock, cMatchStats::TIMING_FIRST_KICK_OFF);
    if (state == engineStates::MATCH_END || state == engineStates::MATCH_END_DEPART)
        matchStats->registerTimingEvent(liveClock, cMatchStats::TIMING_MATCH_END);

    // The scene's match-running flag belongs to the scene controller.

    int goalType = 0;
    switch (state) {
        case engineStates::GOAL: {
            // decideGoal is called directly because this state is only now being taken in and has
            // no recorded attribution yet. The outcome is written back into the state's players
            // list, scorer first and assist second, so that later readers find the same answer as
            // the statistics.
            const GoalAttribution goal = decideGoal(*this, live);
            goalType = goal.goalType;
            matchStats->registerGoal(goal.credited, goal.scorer.team, goal.scorer.playerNum, goalType, liveClock,
                                     goal.assist.team, goal.assist.playerNum, static_cast<int>(live.prevAction));
            auto& players = std::get<std::vector<cPlayerID>>(*info->find("players"));
            players[0] = goal.scorer;
            players[1] = goal.assist;
            info->set("goalType", static_cast<std::int32_t>(goalType));
            break;
        }
        case engineStates::CORNER: {
            // The sign of ball x times the home direction tells which end the ball is at. With
            // home attacking towards +1 and the ball at x = -52 the product is -52, the ball is at
            // home's own end, and the corner counts for AWAY; at x = 52 it counts for HOME.
            const float ballX = ball->getPositionAbs(live.time)->vx;
            const TeamID side =
                ballX * static_cast<float>(goalDirectionIn(live, TeamID::HOME)) <= 0.0f ? TeamID::AWAY : TeamID::HOME;
            matchStats->registerEvent(side, live.playerOnBall, "corner");
            break;
        }
        case engineStates::MATCH_END_DEPART:
            finished = 1;
            hooks().LogEvent("matchStoppedGen", {{"value", std::int64_t{1}}}, false);
            break;
        case engineStates::HALF_END_DEPART_END:
            if (!halfTimeRun) {
                // Minutes of the match clock, so that the choice holds at every match length.
                const float minutes = simTimeToMatchTime(live.time) / 60.0f;
                // The limits sit just below the usual break times. A break at 45 minutes gives
                // HalfTime, one at 90 passes 89 and gives ExtraTime, and one at 105 passes 103 and
                // gives ExtraHalfTime. The larger limit must be tested first, or 105 would stop at
                // ExtraTime.
                tacticsChangeSuggested = minutes > 103.0f  ? meConst::Tactics::eRequestType::ExtraHalfTime
                                         : minutes > 89.0f ? meConst::Tactics::eRequestType::ExtraTime
                                                           : meConst::Tactics::eRequestType::HalfTime;
                // The scene's clock flag and its change of ends are the scene controller's.
            }
            break;
        case engineStates::SHOOTOUT_IN_PLAY:
            if (info) {
                const std::array<TeamID, 2> order = getShootoutOrder(info);
                for (const cTimeAndShot& kick : getTimeAndShot(info)) {
                    // The list can hold other kicks of the shoot-out too, so only the one stamped
                    // with the previous state's time is handled. The comparison is exact: it
                    // depends on both values being the same stored float, not on two separate
                    // calculations. A miss still reaches the board but leaves the shoot-out
                    // statistics alone.
                    if (kick.time != live.prevStateTime) continue;
                    // The board is the scene's; a server or headless run has none.
                    if (penaltyBoard) penaltyBoard->SetPenTaken(kick.teamID, kick.goal, live.playerOnBall);
                    if (kick.goal) matchStats->updateShootout(order, live.shootoutGoals);
                }
            }
            break;
        default: {
            std::string eventText;
            if (live.prevAction == actions::SHOOT && info) {
                // A block outranks the on-target flag, so a blocked shot is never counted as
                // "shotot". If neither flag is present as a bool, the attempt is still registered
                // as a plain "shot".
                const InfoValue* blocked = info->find("shotBlocked");
                const InfoValue* onTarget = info->find("shotOnTarget");
                if (blocked && std::holds_alternative<bool>(*blocked) && std::get<bool>(*blocked))
                    eventText = "shotBlocked";
                else if (onTarget && std::holds_alternative<bool>(*onTarget))
                    eventText = std::get<bool>(*onTarget) ? "shotot" : "shot";
                else
                    eventText = "shot";
            } else if (live.prevAction == actions::PASS) {
                // A pass is judged by who has the ball now: the same side makes it "cpass", a
                // change of side makes it "pass". In the second case the new holder is credited
                // with an interception only if he is really in control, not when the ball merely
                // went dead.
                if (live.teamInPlay == live.prevTeamInPlay) {
                    eventText = "cpass";
                } else {
                    eventText = "pass";
                    if (state == engineStates::PLAYER_IN_CONTROL)
                        matchStats->registerEvent(live.teamInPlay, live.playerOnBall, "inter");
                }
            }
            if (cInjuries::isInjuryRecordState(state)) {
                if (!info) throw std::out_of_range("cMatch::doLiveUpdates: an injury state has no information");
                const TeamID side = info->getTeam("team");
                matchStats->registerInjury(side, info->getInt("playerNum"), info->getInt("injID"),
                                           info->getInt("injLen"), liveClock);
                cSquad& squad = *squads.at(side);
                squad.clearPendingChanges();
                if (!squad.isAI) tacticsChangeSuggested = meConst::Tactics::eRequestType::Injury;
            }
            // END_GOAL_CELEBRATION and SENDING_OFF make the computer react whichever side is in
            // play, but an injury withdrawal does so only when the managed side is not the one in
            // play. The reaction is always that of the opposition, and a multiplayer match has
            // none.
            const bool computerReacts = state == engineStates::END_GOAL_CELEBRATION ||
                                        state == engineStates::SENDING_OFF ||
                                        (state == engineStates::INJURY_WITHDRAWAL && live.teamInPlay != managedTeam);
            if (computerReacts && !isMultiplayerMatch())
                teams.at(oppositionTeam())->manageAITactics(oppositionTeam(), state);
            if (state == engineStates::YELLOW_CARD || state == engineStates::SECOND_YELLOW_CARD ||
                state == engineStates::RED_CARD) {
                if (!info) throw std::out_of_range("cMatch::doLiveUpdates: a card state has no information");
                // Only RED_CARD is passed on as "rc". A second yellow goes in as "yc", like the
                // first.
                matchStats->registerCard(info->getTeam("team"), info->getInt("playerNum"),
                                         state == engineStates::RED_CARD ? "rc" : "yc", liveClock);
            }
            if (state == engineStates::SENDING_OFF)
                squads.at(cSoccerEngine::otherTeam(live.teamInPlay))->clearPendingChanges();
            if (DebugTacticsChange) {
                teams.at(oppositionTeam())->UpdateTacticsAfterSendOff(oppositionTeam());
                DebugTacticsChange = false;
            }
            if (state == engineStates::SUB_END) {
                if (!info) throw std::out_of_range("cMatch::doLiveUpdates: a substitution state has no information");
                const TeamID side = info->getTeam("team");
                const std::vector<std::int32_t> on = intList(*info, "playersOn");
                const std::vector<std::int32_t> off = intList(*info, "playersOff");
                // Entries are paired by index: on[i] comes in for off[i]. The lengths are compared
                // before the loop, so a mismatch throws before any substitution of this state has
                // been registered.
                if (on.size() != off.size())
                    throw std::out_of_range("cMatch::doLiveUpdates: \"playersOn\" and \"playersOff\" differ in length");
                for (std::size_t i = 0; i < on.size(); ++i) matchStats->registerSub(side, on[i], off[i], liveClock);
            }
            // The pass or shot belongs to whoever had the ball before this state, hence the prev
            // fields. The tackles and interceptions that follow are actions of the present player
            // and are credited to him.
            if (!eventText.empty()) matchStats->registerEvent(live.prevTeamInPlay, live.prevPlayerOnBall, eventText);
            if (live.action == actions::TACKLE)
                matchStats->registerEvent(live.teamInPlay, live.playerOnBall, "wtackle");
            else if (live.action == actions::FAILED_TACKLE)
                matchStats->registerEvent(live.teamInPlay, live.playerOnBall, "tackle");
            else if (live.action == actions::INTERCEPT)
                matchStats->registerEvent(live.teamInPlay, live.playerOnBall, "inter");
            break;
        }
    }

    // Possession, doubled in the half the side attacks.
    if (state <= engineStates::OUT_OF_PLAY && state != engineStates::MATCH_END &&
        state != engineStates::KEEPER_KICK_PREPARE && isSide(live.teamInPlay)) {
        // The time credited is the span from this state to the next. Two seconds with the ball at
        // x = 10 count as 4 for a side attacking towards +1, but as 2 at x = -10. The test above
        // compares state numbers, so a new state placed at or below OUT_OF_PLAY would start
        // counting as possession.
        float onBall = live.nextStateTime - live.time;
        const float ballX = ball->getPositionAbs(live.time)->vx;
        if (ballX * static_cast<float>(goalDirectionIn(live, live.teamInPlay)) > 0.0f) onBall *= 2.0f;
        matchStats->updatePossession(live.teamInPlay, onBall);
    }

    // Performances. The statistics keep figures for squad numbers 1 to
    // 16 only; higher numbers of a side's player table are skipped.
    for (int n = 1; n <= 18; ++n) {
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            if (n >= cTeamStats::PLAYER_STATS_SIZE) continue;
            auto it = teams.find(side);
            if (it == teams.end() || !it->second) continue;
            cPlayer* player = it->second->playerCache.get(n);
            if (!player || !player->form) continue;
            matchStats->updatePerf(side, n, player->form->get(live.time));
        }
    }

    if (commentary) {
        commentary->gt = state == engineStates::GOAL ? goalType : 0;
        commentary->setSoundData(this, &live, next.get());
    }

    // From here on, another call for this state, or for one with a lower count, takes the short
    // path near the top. After count 12 has been processed, calls for 12 or 11 only repeat the
    // overlay events, so nothing enters the statistics twice.
    liveMatchStateCount = live.stateCount;

    if (!isMultiplayerMatch() && state == engineStates::PLAYER_IN_CONTROL && !MatchDebugSettings::Instance().debugMulti) {
        // When the computer manages the managed side too, nobody manages
        // either side; the opposition's turn comes last, so that the tactic
        // record shows its side.
        if (squads.at(managedTeam)->isAI) teams.at(managedTeam)->DoLateMatchSubs(managedTeam);
        teams.at(oppositionTeam())->DoLateMatchSubs(oppositionTeam());
    }

    // The scene controller's live hand-over belongs to the scene; the
    // overlay's UI events go out here.
    hooks().GenerateUIEvents(&live);

    live.liveUpdated = true;
}

}  // namespace ME
