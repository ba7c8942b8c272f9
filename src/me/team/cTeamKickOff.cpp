// The kick-off, at the start of each period and after every goal, in three
// states: both sides line up and the taker goes to the ball, then the
// receiver is chosen, then the taker plays the kick-off pass (or the user's
// pass, kept within 25 m of the centre spot), whose result is the first
// state of open play.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cReferee.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kKickOffWait = 3.0f;       // s from the decision to the kick, and before it after a goal
constexpr float kPeriodStartWait = 1.0f;   // s before the decision at a period start
constexpr float kUserPassReach = 25.0f;    // m from the centre spot a user's kick-off pass may go
constexpr float kNoIntercept = 100.0f;

Ref<cStateInfo> kickOffInfo(int taker, int receiver) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("kickOff"));
    info->set("taker", static_cast<std::int32_t>(taker));
    info->set("receiver", static_cast<std::int32_t>(receiver));
    return info;
}

// The taker's spot: 0.2 m behind the centre spot on his own side.
Ref<v3d> kickOffSpot(int goalDirection) { return makeRef<v3d>(-0.2f * static_cast<float>(goalDirection), 0.0f, 0.0f); }

void turnTo(cPlayer* p, float angle) {
    p->rot = cRot::moveTo(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
}

// The keep-possession write of the kick-off states.
void nextKickOffState(cMatch& m, int state, float duration, int taker, int receiver) {
    m.nextEngineState = state;
    m.nextEngineStateInfo = kickOffInfo(taker, receiver);
    m.nextStateTime = m.time + duration;
    m.nextTeamInPlay = m.teamInPlay;
    m.nextPlayerOnBall = taker;
    m.action = static_cast<actions>(0);
}

}  // namespace

void cTeam::processKickOff() {
    cMatch* m = match();
    const bool inPlay = m->teamInPlay == homeAway;
    Ref<v3d> centre = makeRef<v3d>(0.0f, 0.0f, 0.0f);

    switch (m->engineState) {
        case engineStates::KICK_OFF_PREPARE: {
            // At a period start the officials are told, and everybody is placed.
            const bool run = !m->halfStart;
            float wait = run ? kKickOffWait : kPeriodStartWait;
            if (m->halfStart) {
                m->referee->alert(alerts::KICK_OFF, m->time);
                for (auto& linesman : m->linesmen) linesman->alert(alerts::KICK_OFF, m->time);
            }
            const std::array<int, 2> K =
                returnPlayersToKickOffPositions(run ? 1 : 0, m->teamInPlay, nullptr, false, false, false);
            if (!inPlay) return;
            cPlayer* taker = players.get(K[0]);
            if (!taker) throw std::logic_error("cTeam::processKickOff: the kick-off taker is not on the pitch");
            taker->syncToState();
            if (run) {
                taker->removeRun();
                const float speed = cRun::randSpeed("sprint");
                const float arrival = taker->moveToX(kickOffSpot(goalDirection), 0.0f, speed);
                taker->standStill(1.0f);
                wait = std::max(arrival, kKickOffWait);
            } else {
                taker->run->used = true;
            }
            turnTo(taker, 0.0f);
            m->ball->setPlayer(nullptr);
            m->ball->move(centre);
            nextKickOffState(*m, engineStates::KICK_OFF_DECISION, wait, K[0], K[1]);
            return;
        }

        case engineStates::KICK_OFF_DECISION: {
            if (!inPlay) return;
            otherTeam->returnPlayersToKickOffPositions(0, m->teamInPlay, nullptr, true, true, false);
            const std::array<int, 2> K = returnPlayersToKickOffPositions(0, m->teamInPlay, nullptr, true, true, false);
            cPlayer* taker = players.get(K[0]);
            if (!taker) throw std::logic_error("cTeam::processKickOff: the kick-off taker is not on the pitch");
            taker->playerDecisions = taker->onBallPlayerDecisions;
            taker->playerDecisions->Reset();
            cPlayer::cPlanData planData;
            cDecisionResult* passes =
                taker->playerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::PASS_FORWARDS)).get();
            Ref<cPlan> plan = taker->getBestPassScore(passes, planData, nullptr, true,
                                                      cSoccerEngine::specialShotTypes::KICKOFF, kNoIntercept, 0.0f);
            // Without a pass the team-mate nearest the spot at least 2 m into the own half.
            int receiver = 0;
            cAction* last = plan && !plan->actions.empty() ? plan->actions.back().get() : nullptr;
            if (auto* pass = dynamic_cast<cActionPass*>(last); pass && pass->receiver) receiver = pass->receiver->playerNum;
            else receiver = getClosestPlayers(centre, nullptr, nullptr, nullptr, -2.0f)[1];
            taker->removeRun();
            taker->syncToState();
            const float speed = cRun::randSpeed("sprint");
            taker->moveToX(kickOffSpot(goalDirection), 0.0f, speed);
            taker->standStill(kKickOffWait);
            turnTo(taker, 0.0f);
            nextKickOffState(*m, engineStates::KICK_OFF, kKickOffWait, taker->playerNum, receiver);
            return;
        }

        case engineStates::KICK_OFF: {
            if (!inPlay) return;
            cStateInfo* info = m->engineStateInfo.get();
            if (!info) throw std::out_of_range("cTeam::processKickOff: the kick-off has no information");
            otherTeam->returnPlayersToKickOffPositions(0, m->teamInPlay, nullptr, true, false, true);
            returnPlayersToKickOffPositions(0, m->teamInPlay, nullptr, true, true, true);
            // A taker who has left the pitch is replaced by the player nearest the ball.
            cPlayer* taker = players.get(info->getInt("taker"));
            if (!taker) taker = GetNearestPlayerQuick(m->ball->getPosition(0.0f), 0, true).player;
            if (!taker) throw std::logic_error("cTeam::processKickOff: the side has nobody to kick off");
            cPlayer* receiver = players.get(info->getInt("receiver"));
            if (!receiver || receiver == taker) {
                const std::vector<int> notTheTaker{taker->playerNum};
                receiver = players.get(getClosestPlayers(centre, &notTheTaker, nullptr, nullptr, -2.0f)[0]);
            }
            turnTo(taker, static_cast<float>(goalDirection) * kPi / 2.0f);
            // The user's pass goes where he aimed it, within reach of the spot.
            Ref<v3d> passPos;
            if (InteractionPause* P = m->interactions ? m->interactions->GetInteractedPauseAtTime(m->time) : nullptr) {
                if (auto* in = dynamic_cast<MatchInputPass*>(P->input.get())) {
                    Ref<v3d> aim = makeRef<v3d>(in->target.vx, in->target.vy, in->target.vz);
                    passPos = v3d::clampedPoint(centre, aim, kUserPassReach);
                }
            }
            Ref<cActionPass> action = makeRef<cActionPass>(receiver, passPos, m->matchSetup->kick.place,
                                                           cPlayer::Foot::RIGHT, true, PlayerAnimation::NONE, false, 0);
            action->fullDepth = true;
            action->ballTarget = makeRef<InterceptTarget>(passPos, receiver);
            const float facing = taker->rot->angle(taker->rot->stop);
            // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
            Ref<v3d> receiverAt = receiver->getPosition(0.0f);
            Ref<v3d> takerAt = taker->getPosition(0.0f);
            const float towards = cRot::vectorToAngle(takerAt, receiverAt);
            if (cRot::clamp(towards - facing) > 0.0f) action->foot = cPlayer::Foot::LEFT;
            Ref<cPlayResult> result = taker->pass(action);
            if (!result) throw std::logic_error("cTeam::processKickOff: the kick-off pass gave no result");
            cFormationOptions options;
            options.maxTime = result->t;
            formationToBallPos(centre, homeAway, &options);
            otherTeam->formationToBallPos(centre, homeAway, &options);
            // The clock of the period starts with its kick-off.
            if (m->halfStart) {
                m->periods[static_cast<std::size_t>(m->currentPeriod)][periodVar::SIM_START] = m->clockTime;
                m->halfStart = false;
            }
            setMatchState(result);
            m->stateType = cAction::Type::PASS;
            return;
        }

        default:
            throw std::logic_error("cTeam::processKickOff: state " + std::to_string(m->engineState) +
                                   " is no kick-off state");
    }
}

}  // namespace ME
