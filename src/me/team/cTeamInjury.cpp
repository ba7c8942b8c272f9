// The injury scene after a foul that hurt the fouled player.
//
// The injured player's side (the side in play) runs the injury states: play
// stops, the injury is assessed, the physio runs on when it needs him and the
// medics are called when it needs them; the player then plays on, goes off
// for treatment or is withdrawn. Both sides keep their shape around the foul,
// the injury and its stoppage time are recorded, and play resumes with the
// state the foul led to (a card scene or the restart).
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/meConst.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cSquad.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace ME {

namespace {

constexpr float kStop = 0.1f;
// How long each step of the scene lasts.
constexpr float kAssess = 3.0f;
constexpr float kPhysioAssess = 4.0f;
constexpr float kMedicsAssess = 3.0f;
constexpr float kResume = 3.0f;
// The physio kneels beside the player, on the side towards the halfway line.
constexpr float kPhysioOffset = 0.7f;
// Walking off.
constexpr float kWithdrawSpeed = 2.0f;
constexpr float kPhysioTempWithdrawSpeed = 6.0f;
constexpr float kFaceAlongRunLimit = 5.0f;
// Getting up starts before the state, so that he is up when it begins.
constexpr float kGetUpLead = 2.0f;
constexpr float kGetUpInjuredLead = 3.0f;
// Keeping his facing while he lies there.
constexpr float kHoldFacingAcceleration = 30.0f;
constexpr float kHoldFacingMaxAcceleration = 60.0f;
// Both sides drift into their shape after a drawn pause.
constexpr float kShapeSpeed = 1.0f;
constexpr float kShapePauseMin = 5.1f;
constexpr float kShapePauseMax = 7.0f;

void keepPossession(cMatch& m, int nextState, Ref<cStateInfo> nextInfo, float duration) {
    m.nextEngineState = nextState;
    m.nextEngineStateInfo = std::move(nextInfo);
    m.nextStateTime = m.time + duration;
    m.nextTeamInPlay = m.teamInPlay;
    m.nextPlayerOnBall = m.playerOnBall;
}

// The injury's length, whole days or a fraction.
float lengthOf(const cStateInfo& info, const std::string& key) {
    const InfoValue* v = info.find(key);
    if (v) {
        if (const auto* whole = std::get_if<std::int32_t>(v)) return static_cast<float>(*whole);
        if (const auto* part = std::get_if<float>(v)) return *part;
    }
    throw std::out_of_range("cTeam::processInjury: the state information has no number \"" + key + "\"");
}

}  // namespace

void cTeam::processInjury() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    if (!m->engineStateInfo) throw std::out_of_range("cTeam::processInjury: the state has no information");
    const Ref<cStateInfo> infoRef = m->engineStateInfo;
    const cStateInfo& info = *infoRef;
    cPlayer* I = playerCache.get(info.getInt("playerNum"));
    if (!I) throw std::out_of_range("cTeam::processInjury: the side has no player under the injured number");
    const Ref<cStateInfo> foulInfo = info.getDictionary("foulEsi");
    if (!foulInfo) throw std::out_of_range("cTeam::processInjury: the state information has no \"foulEsi\"");
    if (!soccerEngine || !soccerEngine->injuries)
        throw std::logic_error("cTeam::processInjury: the engine root has no injury table");
    if (!m->physio || !m->referee || !m->ball)
        throw std::logic_error("cTeam::processInjury: the match has no physio, referee or ball");
    cPhysio& physio = *m->physio;

    // Play stops: the player on the ball, the injured player, a fouler about
    // to be booked, and the ball.
    if (cPlayer* onBall = players.get(m->playerOnBall)) onBall->runStandStill(kStop);
    I->runStandStill(kStop);
    if (foulInfo->find("type") && foulInfo->getString("type") == "card" && otherTeam)
        if (cPlayer* fouler = otherTeam->players.get(foulInfo->getInt("playerNum"))) fouler->runStandStill(kStop);
    m->ball->stop();

    const int injID = info.getInt("injID");
    const auto kind = soccerEngine->injuries->data.find(injID);
    if (kind == soccerEngine->injuries->data.end())
        throw std::out_of_range("cTeam::processInjury: no injury with id " + std::to_string(injID));
    const cInjuries::cInjuredPart& injury = kind->second;

    // Play resumes with the foul's own next state unless a step says otherwise.
    int next = info.getInt("foulEs");
    Ref<cStateInfo> nextInfo = foulInfo;
    float b = kResume;
    const int state = m->engineState;
    switch (state) {
        case engineStates::INJURY_ASSESS:
            next = cInjuries::needsPhysio(injury) ? engineStates::INJURY_PHYSIO_RUN_ON
                                                  : engineStates::INJURY_NO_WITHDRAWAL;
            nextInfo = infoRef;
            b = kAssess;
            break;
        case engineStates::INJURY_PHYSIO_RUN_ON: {
            physio.syncToLiveTime(cMatch::simTime);
            Ref<v3d> at = I->getPosition(0.0f);
            at->vx += at->vx <= 0.0f ? kPhysioOffset : -kPhysioOffset;
            at->vy -= kPhysioOffset;
            at->vz = 0.0f;
            b = physio.runToFoulPos(at);
            next = engineStates::INJURY_PHYSIO_ASSESS;
            nextInfo = infoRef;
            break;
        }
        case engineStates::INJURY_PHYSIO_ASSESS:
            next = cInjuries::needsMedics(injury) ? engineStates::INJURY_MEDICS_ASSESS
                                                  : engineStates::INJURY_TEMP_WITHDRAWAL;
            nextInfo = infoRef;
            b = kPhysioAssess;
            break;
        case engineStates::INJURY_MEDICS_ASSESS:
            next = engineStates::INJURY_WITHDRAWAL;
            nextInfo = infoRef;
            b = kMedicsAssess;
            break;
        case engineStates::INJURY_NO_WITHDRAWAL:
            I->removeRun();
            I->AddPlayerAnimation(PlayerAnimation::GET_UP, m->time - kGetUpLead);
            break;
        case engineStates::INJURY_WITHDRAWAL:
            // Only after the medics have seen him is he helped off.
            if (m->prevEngineState == engineStates::INJURY_MEDICS_ASSESS) {
                physio.syncToLiveTime(cMatch::simTime);
                b = std::max(kResume, physio.newRun->withdrawFromPos(kWithdrawSpeed));
                I->removeRun();
                I->syncToState();
                I->newRun->withdrawFromPos(kWithdrawSpeed);
                I->moved = true;
                I->rot = cRot::rotFromRun(I, I->rot->angle(0.0f), kFaceAlongRunLimit);
                I->AddPlayerAnimation(PlayerAnimation::GET_UP_INJURED, m->time - kGetUpInjuredLead);
            }
            break;
        case engineStates::INJURY_TEMP_WITHDRAWAL:
            physio.syncToLiveTime(cMatch::simTime);
            b = std::max(kResume, physio.newRun->withdrawFromPos(kPhysioTempWithdrawSpeed));
            I->removeRun();
            I->AddPlayerAnimation(PlayerAnimation::GET_UP, m->time - kGetUpLead);
            break;
        default:
            throw std::logic_error("cTeam::processInjury: state " + std::to_string(state) +
                                   " is no step of the injury scene");
    }

    // He keeps his facing while the step lasts, unless an action fixed it.
    if (I->rot->flag == 0) {
        const float facing = I->rot->angle(0.0f);
        I->rot = cRot::moveToTime(facing, facing, I->rot->angvel(0.0f), b, 0, kHoldFacingAcceleration,
                                  kHoldFacingMaxAcceleration);
    }

    // Both sides drift into their shape around the foul.
    Ref<v3d> foulPos = info.getV3d("foulPos");
    cFormationOptions ours;
    ours.speed = kShapeSpeed;
    ours.pause = cRange{kShapePauseMin, kShapePauseMax};
    formationToBallPos(foulPos, homeAway, &ours);
    if (otherTeam) {
        cFormationOptions theirs;
        theirs.speed = kShapeSpeed;
        theirs.pause = cRange{kShapePauseMin, kShapePauseMax};
        otherTeam->formationToBallPos(foulPos, homeAway, &theirs);
    }

    // The injury and the time it took count once the outcome is known.
    if (state == engineStates::INJURY_NO_WITHDRAWAL || state == engineStates::INJURY_WITHDRAWAL ||
        state == engineStates::INJURY_TEMP_WITHDRAWAL) {
        if (!squad) throw std::logic_error("cTeam::processInjury: the side has no squad");
        squad->injure(I->playerNum - 1, m->time, injID, lengthOf(info, "injLen"));
        const float resumeAt = m->time + b;
        m->referee->recordStoppage(resumeAt, resumeAt - foulInfo->getFloat("t"), m->currentPeriod);
    }

    keepPossession(*m, next, nextInfo, b);
}

bool cTeam::checkForInjuredPlayer() const {
    for (const auto& [position, player] : teamPos)
        if (player && player->getIndyType(0.0f) == indyTypes::INJURED) return true;
    return false;
}

}  // namespace ME
