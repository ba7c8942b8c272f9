// Handling of one engine state: who holds the ball, the period rules (the
// whistle at the end of a period, tactics stops at dead balls), the hand-over
// to the state's handler and the on-ball player's plan. The outcome is the
// next state.
#include "me/flow/cMatch.h"
#include "me/flow/periodVar.h"

#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/team/cFormation.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

constexpr float kRealtimePeriodGrace = 30.0f;  // real seconds to wait for a good moment to blow
constexpr float kMinStateLength = 0.01f;
constexpr float kMaxStateLength = 100.0f;
constexpr float kDepartRepeat = 30.0f;

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

TeamID otherSide(TeamID t) { return t == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

// The player with that number on the side's pitch, or none (also for a
// value that is not a side).
cPlayer* onPitch(const cMatch& m, TeamID side, int playerNum) {
    auto it = m.teams.find(side);
    if (it == m.teams.end() || !it->second) return nullptr;
    return it->second->players.get(playerNum);
}

// Where v lies between a and b, as a fraction clamped to [0, 1] (0 when a and b are equal).
float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

std::vector<std::int32_t> toInts(const std::vector<int>& v) { return std::vector<std::int32_t>(v.begin(), v.end()); }

// A side pair of the state information ("order"): two teams as numbers.
std::optional<std::array<TeamID, 2>> teamPair(const cStateInfo& info, const std::string& key) {
    const InfoValue* v = info.find(key);
    if (!v) return std::nullopt;
    std::vector<std::int32_t> items;
    if (const auto* arr = std::get_if<std::vector<std::int32_t>>(v)) items = *arr;
    else if (const auto* list = std::get_if<InfoIntList>(v)) items = list->items;
    if (items.size() != 2)
        throw std::out_of_range("cMatch::runState: the state information's \"" + key + "\" is not a pair of sides");
    return std::array<TeamID, 2>{static_cast<TeamID>(items[0]), static_cast<TeamID>(items[1])};
}

}  // namespace

// ---- state predicates -------------------------------------------------------------------------

bool cMatch::ballOutOfPlay() const {
    const int s = engineState;
    return s == engineStates::GOAL || s == engineStates::OUT_OF_PLAY || s == engineStates::GOAL_CELEBRATION ||
           s == engineStates::END_GOAL_CELEBRATION || s == engineStates::KICKOFF_RETURN;
}

bool cMatch::endOfHalf() const {
    const int s = engineState;
    return s == engineStates::MATCH_END || s == engineStates::MATCH_END_DEPART || s == engineStates::HALF_END_DEPART ||
           s == engineStates::HALF_END_DEPART_END;
}

bool cMatch::subAllowed(int s) const {
    return forceSub || s == engineStates::KICK_OFF_PREPARE || s == engineStates::THROW_IN_PREPARE ||
           s == engineStates::GOAL_KICK_PREPARE || s == engineStates::CORNER_PREPARE ||
           s == engineStates::PENALTY_PREPARE || s == engineStates::FREE_KICK_PREPARE;
}

bool cMatch::tutorialRunning() const { return between(engineState, 700, 799); }

bool cMatch::DoesKeeperHaveBall() const {
    if (!currentState) return false;
    return currentState->engineState == engineStates::KEEPER_KICK_PREPARE ||
           currentState->engineState == engineStates::GOAL_KICK_PREPARE;
}

// ---- handling one state -----------------------------------------------------------------------

void cMatch::runState() {
    if (!soccerEngine || !ball || !referee || !currentState)
        throw std::logic_error("cMatch::runState: the match is not initialised");

    if (currentPeriod < 0 || currentPeriod > periodVar::PERIOD_FINISHED)
        throw std::logic_error("cMatch::runState: no period " + std::to_string(currentPeriod));
    const std::array<float, 5> row = periods[static_cast<std::size_t>(currentPeriod)];
    const float clockStart = row[periodVar::CLOCK_START];
    const float clockEnd = row[periodVar::CLOCK_END];
    const float simStart = row[periodVar::SIM_START];
    const bool periodEnded = row[periodVar::END_MARK] != 0.0f;

    MatchDebugSettings& settings = MatchDebugSettings::Instance();
    if (settings.debugStandstill) engineState = engineStates::DEBUG_STANDSTILL;
    if (settings.debugTriggerShootout && !debugShootoutTriggered) {
        debugShootoutTriggered = true;
        settings.debugTriggerShootout = false;
        engineState = engineStates::SHOOTOUT_PREPARE;
    }

    currentSetPiece = eFormationSetPiece::NONE;
    formationParams.Reset();
    currentlyPlayerWithBall = false;

    // Who holds the ball.
    if (cPlayer* holder = onPitch(*this, teamInPlay, playerOnBall)) {
        playerWithBall = holder;
        currentlyPlayerWithBall = true;
    } else if (playerOnBall != 0 || engineState == 0) {
        // Number 0 names nobody: the line-up and the kick-off preparations
        // after it and after half time hold no one on the ball, and there is
        // nobody to look up. A named player who is not on the pitch (sent
        // off, taken off) is an error, and so is a state without a code
        // (engine state 0), which no rule of play ever leaves.
        const std::string text = "cMatch::runState: no player " + std::to_string(playerOnBall) +
                                 " of the team in play is on the pitch ON BALL IN ERROR " + std::to_string(playerOnBall);
        Debug::LogError(engineState == 0 ? text + " (engine state 0)" : text);
    }
    cPlayer* nextHolder = nextTeamInPlay == teamInPlay ? onPitch(*this, nextTeamInPlay, nextPlayerOnBall) : nullptr;
    if (nextHolder) {
        playerWithBall = nextHolder;
        currentlyPlayerWithBall = true;
    } else if (!currentlyPlayerWithBall && prevPlayerOnBall != 0) {
        if (cPlayer* previous = onPitch(*this, prevTeamInPlay, prevPlayerOnBall)) playerWithBall = previous;
    }

    if (teamInPlay == TeamID::UNDEFINED) teamInPlay = TeamID::HOME;

    // A player on the ball who is busy with something of his own has lost it;
    // not once the whistle has ended the period, when the players walk off
    // whoever was on the ball (play going on would never end the period).
    if (cPlayer* onBall = onPitch(*this, teamInPlay, playerOnBall);
        onBall && onBall->isIndependent(0.0f) && onBall->playerNum != 1) {
        const int s = engineState;
        const bool keeps = s == engineStates::HITTING_POST || s == engineStates::SLIDING_TACKLE ||
                           s == engineStates::OUT_OF_PLAY || between(s, 600, 607) || between(s, 700, 799) ||
                           between(s, engineStates::MATCH_END_DEPART, engineStates::HALF_END_DEPART_END) ||
                           (s == engineStates::FREE_BALL && prevEngineState == engineStates::SECOND_HALF_END);
        if (!keeps) engineState = engineStates::FREE_BALL;
    }

    Ref<cPlayResult> result;
    bool dispatch = true;
    bool afterHandler = true;

    if (prevEngineState == engineStates::MATCH_END_DEPART) {
        // After the final whistle the players keep walking off.
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) team(side)->returnPlayersToTunnel(1.0f);
        // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
        Ref<v3d> ballVel = ball->getVelocity(0.0f);
        Ref<v3d> ballPos = ball->getPosition(0.0f);
        ball->kickP3d(ballPos, ballVel, false, false);
        nextEngineState = engineStates::MATCH_END_DEPART;
        nextEngineStateInfo = engineStateInfo;
        nextTeamInPlay = teamInPlay;
        nextPlayerOnBall = playerOnBall;
        nextStateTime = time + kDepartRepeat;
        dispatch = afterHandler = false;
    } else if (between(engineState, 600, 607)) {
        processShootout();
        dispatch = afterHandler = false;
    } else {
        // Period rules.
        const float f = clockStart + (clockTime - simStart);
        if (f >= clockEnd) {
            const float added = currentPeriod <= 3 ? referee->getStoppageMinutes(time, currentPeriod) : 0.0f;
            if (f >= clockEnd + added && !periodEnded && !hooks().LaunchingTutorial()) {
                if (engineState == engineStates::MATCH_END_DEPART) {
                    result = processEndOfHalf();
                    dispatch = false;
                } else {
                    if (!RealtimeCountdown::Instance()) {
                        if (!realtimeClock)
                            throw std::logic_error("cMatch::runState: the match has no real-time clock");
                        cMatch* self = this;
                        // The countdown may outlive the match; it only
                        // touches the match that is still running.
                        RealtimeCountdown::StartRealtimeCountdown(
                            kRealtimePeriodGrace,
                            [self] {
                                if (cMatch::instance == self) self->RealtimePeriodPassed = true;
                            },
                            *realtimeClock);
                    }
                    if (goodTimeToBlowWhistle()) {
                        if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
                        const std::size_t p = static_cast<std::size_t>(currentPeriod);
                        if (!periodEndLogged[p]) {
                            periodEndLogged[p] = true;
                            hooks().LogEvent(currentPeriod == 0 ? "matchServerHalfTime" : "matchServerHitEnd", {},
                                             false);
                        }
                        triggerPeriodEndState();
                    }
                }
            }
        } else if (!isSubState(prevEngineState) && !periodEnded && subAllowed(engineState)) {
            forceSub = false;
            if (squad(TeamID::HOME)->hasPendingInstructions() || squad(TeamID::AWAY)->hasPendingInstructions())
                triggerInstructionState();
        }
    }

    if (dispatch) {
        const int s = engineState;
        if (s == engineStates::MATCH_END || between(s, 210, 212)) {
            result = processEndOfHalf();
        } else if (s == engineStates::FREE_BALL) {
            if (prevEngineState == engineStates::SECOND_HALF_END) {
                engineState = engineStates::MATCH_END_DEPART;
                result = processEndOfHalf();
            } else {
                result = processFreeBall();
            }
        } else if (s == engineStates::GOAL || s == engineStates::OUT_OF_PLAY || s == engineStates::GOAL_CELEBRATION ||
                   s == engineStates::END_GOAL_CELEBRATION || s == engineStates::KICKOFF_RETURN) {
            result = processOutOfPlay();
        } else if (s == engineStates::HITTING_POST) {
            result = processHittingPost();
        } else if (s == engineStates::SLIDING_TACKLE) {
            result = processSlidingTackle();
        } else if (s == engineStates::DEBUG_STANDSTILL) {
            result = debugStandstill();
        } else if (between(s, 700, 799)) {
            result = processTutorialPassShoot();
        } else {
            team(TeamID::HOME)->runState();
            team(TeamID::AWAY)->runState();
            // The kick-off decision puts everyone on his place: after a goal
            // the preparation lasts until the last of them has walked there
            // (a substitute come on during it starts from the touch line).
            if (s == engineStates::KICK_OFF_PREPARE && !halfStart) {
                float arrival = 0.0f;
                for (const TeamID side : {TeamID::HOME, TeamID::AWAY})
                    for (const auto& [number, p] : team(side)->players)
                        if (p && p->moved && p->run && p->run->used) arrival = std::max(arrival, p->run->stop);
                nextStateTime = std::max(nextStateTime, time + arrival);
            }
        }
    }

    if (afterHandler) {
        if (result) {
            nextEngineState = result->engineState;
            nextEngineStateInfo = result->engineStateInfo;
            nextTeamInPlay = result->teamInPlay;
            nextPlayerOnBall = result->playerOnBall;
            nextStateTime = time + result->t;
        }
        nextStateTime = std::max(nextStateTime, time + kMinStateLength);
        team(TeamID::HOME)->UpdatePreviousTeammate();
        team(TeamID::AWAY)->UpdatePreviousTeammate();
        if (formationParams.isSet) {
            CalculateAttackers(TeamID::UNDEFINED);
            cFormation::CalculateFormations(attackers, defenders, formationParams.ballPos);
            currentGatheredData = GatherMatchData(time);
            if (!formationParams.team) throw std::logic_error("cMatch::runState: the formation parameters name no side");
            formationParams.team->formationsToBallPos(formationParams);
        }
        if (physio) physio->physioRunState();
        if (!matchStats) throw std::logic_error("cMatch::runState: the match has no statistics");
        if (engineState == engineStates::KICK_OFF)
            matchStats->registerTimingEvent(std::floor(clockTime), cMatchStats::TIMING_FIRST_KICK_OFF);
        if (engineState == engineStates::MATCH_END || engineState == engineStates::MATCH_END_DEPART) {
            if (engineStateInfo && engineStateInfo->has("order") && engineStateInfo->has("goals")) {
                if (std::optional<std::array<TeamID, 2>> order = teamPair(*engineStateInfo, "order"))
                    matchStats->updateShootout(*order, shootoutGoals);
            }
            matchStats->registerTimingEvent(std::floor(clockTime), cMatchStats::TIMING_MATCH_END);
        }
    }

    nextStateTime = std::min(nextStateTime, time + kMaxStateLength);
    const float interval = nextStateTime - time;
    team(TeamID::HOME)->updateRotation(interval);
    team(TeamID::AWAY)->updateRotation(interval);

    // A re-simulation that must not dribble drops the plan, so that a new one is chosen.
    if (rollbacks) {
        Ref<MatchFuture> future = rollbacks->GetFuture(time, MatchFuture::Outcome::NO_DRIBBLE);
        if (future && !future->performed) plan = nullptr;
    }

    // The on-ball player's plan.
    if (nextEngineState == engineStates::PLAYER_IN_CONTROL || nextEngineState == engineStates::INTERCEPT) {
        // A next state without a side in play is played by HOME, as the
        // next state's own handling will decide.
        const TeamID nextSide = isSide(nextTeamInPlay) ? nextTeamInPlay : TeamID::HOME;
        cTeam* inPlay = team(nextSide);
        cTeam* opponent = team(otherSide(nextSide));
        if (!inPlay->players.get(nextPlayerOnBall)) {
            cNearest nearest = inPlay->GetNearestPlayerQuick(ball->getPosition(0.0f), 0, true);
            if (!nearest.player)
                throw std::logic_error("cMatch::runState: the next team in play has no player on the pitch");
            nextPlayerOnBall = nearest.player->playerNum;
        }
        cPlayer* onBall = inPlay->players.get(nextPlayerOnBall);
        if (!plan) {
            debugSelectedAction.clear();
            if (!formationParams.isSet) {
                inPlay->CreateQuickTeamPos();
                inPlay->StoreStateEndPositions(true);
                opponent->CreateQuickTeamPos();
                opponent->StoreStateEndPositions(false);
            }
            plan = onBall->selectPlan(cSoccerEngine::specialShotTypes::OPEN_PLAY, interval, nullptr);
            planIndex = 0;
            inPlay->UpdateStructure(interval);
            inPlay->UpdateEnergy(interval);
            opponent->UpdateStructure(interval);
            opponent->UpdateEnergy(interval);
            inPlay->UpdatePatience(plan, interval);
            opponent->RegenPatience(interval);
        }
        onBall->runPlan(plan, interval);
    }

    team(TeamID::HOME)->setDribbleCount();
    team(TeamID::AWAY)->setDribbleCount();
    prevBallPos = ball->getPosition(0.0f);
}

// ---- the whistle --------------------------------------------------------------------------

bool cMatch::IsGoingToBeAGoal() const {
    if (!currentState) return false;
    const int next = currentState->nextEngineState;
    return next == engineStates::GOAL || next == engineStates::KICK_OFF || next == engineStates::KICK_OFF_PREPARE ||
           next == engineStates::KICK_OFF_DECISION || next == engineStates::GOAL_CELEBRATION ||
           next == engineStates::END_GOAL_CELEBRATION || next == engineStates::KICKOFF_RETURN ||
           currentState->engineState == engineStates::KICK_OFF;
}

bool cMatch::WereWeRecentlyInInteraction() const {
    if (!interactions) return false;
    const InteractionPause* pause = interactions->GetLastInteractedPause(liveMatchTime - 1.0f);
    return pause && pause->stateTime <= liveMatchTime && pause->pauseBegan;
}

bool cMatch::ValidStateToEndPeriod() {
    if (currentState && currentState->prevEngineState == engineStates::KICK_OFF) return true;
    if (engineState == engineStates::OUT_OF_PLAY) {
        if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
        return true;
    }
    return false;
}

bool cMatch::HasBallSwitchedToDefendingTeamInTheirHalf() {
    if (!isSide(prevTeamInPlay) || !isSide(teamInPlay) || prevTeamInPlay == teamInPlay) return false;
    // The goal line the side that won the ball defends.
    const float end = -52.0f * static_cast<float>(team(teamInPlay)->goalDirection);
    const float x = ball->getPosition(0.0f)->vx;
    if (inverseLerp(end, 0.0f, x) < 0.65f) {
        if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
        return true;
    }
    return false;
}

bool cMatch::goodTimeToBlowWhistle() {
    if (!currentState) return false;
    if (currentState->prevEngineState == engineStates::KICK_OFF && currentPeriod == 0) return true;
    if (IsGoingToBeAGoal() || WereWeRecentlyInInteraction()) return false;
    if (RealtimePeriodPassed) return true;
    Ref<v3d> pos = ball->getPosition(0.0f);
    if (soccerEngine->inPenaltyArea(pos, -1) || soccerEngine->inPenaltyArea(pos, 1)) return false;
    if (ValidStateToEndPeriod() || HasBallSwitchedToDefendingTeamInTheirHalf()) return true;
    return DoesKeeperHaveBall();
}

// ---- the end of a period --------------------------------------------------------------------

void cMatch::triggerPeriodEndState() {
    cRand& rand = *soccerEngine->rand;
    auto kickAfresh = [this] {
        Ref<v3d> ballVel = ball->getVelocity(0.0f);
        Ref<v3d> ballPos = ball->getPosition(0.0f);
        ball->kickP3d(ballPos, ballVel, false, false);
    };

    nextEngineStateInfo = engineStateInfo;
    engineStateInfo = makeRef<cStateInfo>();

    auto gameEnd = [&] {
        Ref<cStateInfo> ending = gameEndsInThisHalf();
        if (ending->getBool("ends")) {
            kickAfresh();
            nextEngineState = engineStates::MATCH_END_DEPART;
        } else if (ending->getString("reason") == "pens") {
            endCurrentPeriod(clockTime + 0.1f, true);
            nextEngineState = engineStates::SHOOTOUT_PREPARE;
        } else {
            nextEngineState = engineStates::HALF_END_DEPART;
        }
    };
    switch (currentPeriod) {
        case 0:
            engineState = engineStates::FIRST_HALF_END;
            nextEngineState = engineStates::HALF_END_DEPART;
            break;
        case 1:
            engineState = engineStates::SECOND_HALF_END;
            kickoffTeam = rand.list(std::vector<TeamID>{TeamID::HOME, TeamID::AWAY});
            gameEnd();
            break;
        case 2:
            engineState = engineStates::ET_FIRST_HALF_END;
            nextEngineState = engineStates::HALF_END_DEPART;
            break;
        case 3:
            engineState = engineStates::ET_SECOND_HALF_END;
            gameEnd();
            break;
        default:
            nextEngineState = engineStates::HALF_END_DEPART;
            break;
    }

    markCurrentPeriodAsEnded(clockTime);
    kickAfresh();
    // The whistle ends whatever the player on the ball was doing: the next
    // half starts from a kick-off and its first player on the ball chooses
    // afresh, instead of playing the turn or pass planned where the last
    // holder stood (perhaps a player of the other side) before the break.
    planPrev = plan;
    plan = nullptr;
    const float walk = formationsToStandstill(nullptr, 10.0f);
    nextStateTime = time + walk;
    nextTeamInPlay = teamInPlay;
    nextPlayerOnBall = playerOnBall;
    RealtimePeriodPassed = false;
}

Ref<cPlayResult> cMatch::processEndOfHalf() {
    const TeamID inPlay = isSide(teamInPlay) ? teamInPlay : TeamID::HOME;
    const float inPlayWalk = std::max(1.0f, team(inPlay)->returnPlayersToTunnel(1.0f));
    const float otherWalk = team(otherSide(inPlay))->returnPlayersToTunnel(1.0f);
    const float T = std::clamp(std::max(inPlayWalk, otherWalk), 10.0f, 15.0f);

    Ref<cPlayResult> r = makeRef<cPlayResult>();
    r->teamInPlay = teamInPlay;
    r->playerOnBall = playerOnBall;
    r->action = static_cast<actions>(0);
    auto emptyType = [] {
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        info->set("type", std::string());
        return info;
    };

    switch (engineState) {
        case engineStates::MATCH_END:
            r->engineState = engineStates::MATCH_END_DEPART;
            r->t = 0.1f;
            r->engineStateInfo = emptyType();
            break;
        case engineStates::MATCH_END_DEPART:
            r->engineState = engineStates::MATCH_END_DEPART;
            r->t = T + 0.1f;
            r->engineStateInfo = emptyType();
            break;
        case engineStates::HALF_END_DEPART:
            halfTimeRun = false;
            r->engineState = engineStates::HALF_END_DEPART_END;
            r->t = T + 0.1f;
            // Summed as the next state's start is, so that the new period
            // starts at exactly that state's time.
            endCurrentPeriod(clockTime + r->t, false);
            break;
        case engineStates::HALF_END_DEPART_END:
            halfStart = true;
            if (!halfTimeRun) {
                // The break lasts until the scene or the server releases it.
                r->engineState = engineStates::HALF_END_DEPART_END;
                r->t = 0.5f;
            } else {
                r->engineState = engineStates::KICK_OFF_PREPARE;
                r->t = 0.1f;
                r->engineStateInfo = makeRef<cStateInfo>();
                r->engineStateInfo->set("type", std::string("kickOffPrepare"));
                r->engineStateInfo->set("phase", static_cast<std::int32_t>(currentPeriod));
                r->teamInPlay = otherSide(kickoffTeam);
                // The number on the ball was the other side's when the team
                // in play changes; the kick-off picks its own taker, so the
                // state names nobody rather than a stranger (or a player of
                // that number sent off or injured, which is an error line).
                if (r->teamInPlay != teamInPlay) r->playerOnBall = 0;
            }
            break;
        default:
            throw std::logic_error("cMatch::processEndOfHalf: state " + std::to_string(engineState) +
                                   " is no end of a half");
    }
    Ref<v3d> ballVel = ball->getVelocity(0.0f);
    Ref<v3d> ballPos = ball->getPosition(0.0f);
    ball->kickP3d(ballPos, ballVel, false, false);
    return r;
}

// ---- tactics stops --------------------------------------------------------------------------

void cMatch::triggerInstructionState() {
    cRand& rand = *soccerEngine->rand;
    const std::int32_t rememberedState = engineState;
    Ref<cStateInfo> rememberedInfo = engineStateInfo;

    std::vector<TeamID> ready;
    std::array<std::optional<cSquad::cPendingRes>, 2> kept;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        cSquad* sq = squad(side);
        if (!sq->hasPendingInstructions()) continue;
        cSquad::cPendingRes res = sq->testPendingInstructions();
        // The player on the ball at the stop goes off at a later one: the
        // restart after the change needs him.
        if (res.success && res.hasChanges &&
            ((teamInPlay == side && res.takesOff(playerOnBall)) ||
             (nextTeamInPlay == side && res.takesOff(nextPlayerOnBall))))
            continue;
        if (res.success && res.hasChanges) {
            ready.push_back(side);
            kept[static_cast<std::size_t>(side)] = std::move(res);
        } else {
            sq->clearPendingChanges();
        }
    }

    // The pick must not move the match's sequence of draws.
    TeamID picked = TeamID::HOME;
    if (!ready.empty()) {
        const int seed = rand.seed;
        const int frig = rand.frig;
        picked = rand.list(ready);
        rand.seed = seed;
        rand.frig = frig;
    }
    std::optional<cSquad::cPendingRes>& chosen = kept[static_cast<std::size_t>(picked)];
    if (!chosen) return;

    // At a half start the managed side's change is applied at once.
    if (halfStart) {
        std::optional<cSquad::cPendingRes>& managed = kept[static_cast<std::size_t>(managedTeam)];
        if (managed) team(managedTeam)->halftimeInstructions(*managed);
        return;
    }

    cTeam* side = team(picked);
    const cSquad::cPendingRes& res = *chosen;
    std::vector<int> playersOff, playersOn, swapsOff, swapsOn;
    if (res.subs) {
        playersOff = (*res.subs)[0];
        playersOn = (*res.subs)[1];
    }
    if (res.swaps) {
        swapsOff = (*res.swaps)[0];
        swapsOn = (*res.swaps)[1];
    }
    auto idsOf = [side](const std::vector<int>& numbers) {
        std::vector<std::int32_t> ids;
        for (int n : numbers) {
            cPlayer* p = side->playerCache.get(n);
            if (!p || !p->attributes)
                throw std::logic_error("cMatch::triggerInstructionState: the side has no player " + std::to_string(n));
            ids.push_back(static_cast<std::int32_t>(p->attributes->id));
        }
        return ids;
    };

    ball->stop();
    engineState = engineStates::TACTICS_PREPARE;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("inst"));
    info->setTeam("team", picked);
    info->setTeam("doneTeam", picked);
    info->set("playersOff", toInts(playersOff));
    info->set("playersOn", toInts(playersOn));
    info->set("idsOff", idsOf(playersOff));
    info->set("idsOn", idsOf(playersOn));
    info->set("swapsOff", toInts(swapsOff));
    info->set("swapsOn", toInts(swapsOn));
    info->set("instChanges", static_cast<std::int32_t>(res.instChanges));
    info->set("preInstEs", rememberedState);
    info->set("preInstEsi", rememberedInfo ? InfoValue(rememberedInfo) : InfoValue(std::monostate{}));
    info->set("lineUp", toInts(res.lineUp));
    engineStateInfo = info;

    for (TeamID s : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, player] : team(s)->players) {
            player->removeRun();
            player->runStandStill(0.1f);
        }

    nextStateTime = time + 2.0f;
    nextTeamInPlay = teamInPlay;
    nextPlayerOnBall = playerOnBall;
    if (!playersOff.empty() || !swapsOff.empty()) nextEngineState = engineStates::SUB_START;
    else if (res.instChanges < 0) nextEngineState = engineStates::TACTICS_FAIL;
    else nextEngineState = engineStates::INST_START;
    nextEngineStateInfo = info;
}

}  // namespace ME
