// The card scene after a judged foul, and the sending-off that may follow.
//
// The fouled side (the side in play) runs the card states: the players
// involved stop, the booked player walks up to the referee and turns to face
// him, the card is given (a second yellow or a red leads to the sending-off
// state), and both sides take their shape around the foul. The sent-off
// player's side then runs the sending-off: he walks off by the tunnel and play
// restarts with the restart the foul chose.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cReferee.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cSquad.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ME {

namespace {

// The booked player's walk to the referee and his turn to face him.
constexpr float kApproachSpeed = 3.0f;
constexpr float kFaceRefereeTopSpeed = 3.0f;
constexpr float kFaceRefereeAcceleration = 30.0f;
// The shape both sides take around the foul.
constexpr float kShapeSpeed = 3.0f;
// The players stopped by the whistle stand this long.
constexpr float kStop = 0.1f;
// The shortest card state, and the longer waits of a second yellow and of no card.
constexpr float kCardState = 1.0f;
constexpr float kSecondYellowState = 3.0f;
constexpr float kNoCardExtra = 3.0f;

// The next state of the match, with the side in play keeping the ball.
void keepPossession(cMatch& m, int nextState, Ref<cStateInfo> nextInfo, float duration) {
    m.nextEngineState = nextState;
    m.nextEngineStateInfo = std::move(nextInfo);
    m.nextStateTime = m.time + duration;
    m.nextTeamInPlay = m.teamInPlay;
    m.nextPlayerOnBall = m.playerOnBall;
}

cStateInfo& infoOf(cMatch& m, const char* handler) {
    if (!m.engineStateInfo)
        throw std::out_of_range(std::string("cTeam::") + handler + ": the state has no information");
    return *m.engineStateInfo;
}

}  // namespace

void cTeam::processCard() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    cStateInfo& info = infoOf(*m, "processCard");
    if (!otherTeam) throw std::logic_error("cTeam::processCard: the side has no opponents");
    const int foulerNum = info.getInt("playerNum");
    cPlayer* F = otherTeam->players.get(foulerNum);

    // The whistle: the nearest outfield player of the fouled side, the
    // fouler and the ball stop.
    Ref<v3d> p = v3d::clone(info.getV3d("foulPos"));
    const std::vector<int> notTheKeeper{1};
    const std::array<int, 2> nearest =
        getClosestPlayers(p, &notTheKeeper, nullptr, nullptr, -std::numeric_limits<float>::infinity());
    if (cPlayer* near = players.get(nearest[0])) near->runStandStill(kStop);
    if (F) F->runStandStill(kStop);
    m->ball->stop();

    const int state = m->engineState;
    int next = 0;
    Ref<cStateInfo> nextInfo;
    float b = kCardState;
    if (state == engineStates::CARD_DECISION) {
        // The referee calls the fouler over.
        next = info.getInt("cardState");
        nextInfo = m->engineStateInfo;
        if (F) {
            Ref<v3d> approach = m->referee->getPlayerApproachPos(F->getPosition(0.0f));
            F->run = cRun::append(F, approach, kApproachSpeed, F->maxiAccel, 1, 0.0f);
            F->moved = true;
            b = std::max(kCardState, F->run->stop);
            const float facing = F->getRotationToFaceReferee(0.0f);
            F->rot = cRot::moveTo(F->rot->angle(0.0f), facing, F->rot->angvel(0.0f), 0.0f, 0, kFaceRefereeTopSpeed,
                                  kFaceRefereeAcceleration);
        }
    } else {
        // The card itself; play restarts with the foul's restart.
        next = info.getInt("kickState");
        nextInfo = makeRef<cStateInfo>();
        nextInfo->set("type", std::string("foul"));
        nextInfo->set("foulPos", p);
        const int cardState = info.getInt("cardState");
        cSquad* theirs = otherTeam->squad;
        if (!theirs) throw std::logic_error("cTeam::processCard: the fouler's side has no squad");
        const int slot = foulerNum - 1;
        if (cardState == engineStates::YELLOW_CARD || cardState == engineStates::SECOND_YELLOW_CARD)
            theirs->giveYC(slot, m->time);
        if (cardState == engineStates::RED_CARD) {
            theirs->sendOff(slot, m->time);
            m->referee->recordStoppage(m->time + 1.0f, m->matchSetup->timings.goalStoppageTime, m->currentPeriod);
        }
        if (cardState == engineStates::RED_CARD || cardState == engineStates::SECOND_YELLOW_CARD) {
            if (F) {
                F->removeRun();
                F->runStandStill(kStop);
                F->AddPlayerAnimation(PlayerAnimation::SENT_OFF, m->time);
            }
            next = engineStates::SENDING_OFF;
            nextInfo = m->engineStateInfo;
            b = cardState == engineStates::SECOND_YELLOW_CARD ? kSecondYellowState : kCardState;
        }
        if (cardState == engineStates::NO_CARD) {
            b += kNoCardExtra;
            if (F) {
                F->removeRun();
                F->runStandStill(kStop);
            }
        }
    }

    // Both sides take their shape around the foul, the fouler left alone.
    cFormationOptions ours;
    ours.maxTime = b;
    ours.speed = kShapeSpeed;
    const float t1 = formationToBallPos(p, homeAway, &ours);
    cFormationOptions theirs;
    theirs.maxTime = t1;
    theirs.speed = kShapeSpeed;
    if (F) theirs.playersToIgnore.push_back(F->teamPos);
    const float t2 = otherTeam->formationToBallPos(p, homeAway, &theirs);

    keepPossession(*m, next, nextInfo, std::max(t1, t2));
}

void cTeam::processSendingOff() {
    cMatch* m = match();
    cStateInfo& info = infoOf(*m, "processSendingOff");
    if (info.getTeam("team") != homeAway) return;

    // Changes asked for before the sending-off no longer fit the side.
    if (squad) squad->clearPendingChanges();

    // He walks off by the tunnel.
    float a = 0.1f;
    if (cPlayer* off = players.get(info.getInt("playerNum"))) {
        off->removeRun();
        a = std::max(0.1f, off->leavePitch("tunnel", dirIndex));
    }

    // Both sides take their shape around the foul.
    Ref<v3d> foulPos = info.getV3d("foulPos");
    cFormationOptions ours;
    ours.speed = kShapeSpeed;
    formationToBallPos(foulPos, homeAway, &ours);
    if (!otherTeam) throw std::logic_error("cTeam::processSendingOff: the side has no opponents");
    cFormationOptions theirs;
    theirs.speed = kShapeSpeed;
    otherTeam->formationToBallPos(foulPos, homeAway, &theirs);

    keepPossession(*m, info.getInt("kickState"), m->engineStateInfo, a);
}

}  // namespace ME
