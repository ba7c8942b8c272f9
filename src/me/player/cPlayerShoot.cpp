// Striking a shot: the point aimed at and the point really struck (errors
// grow with haste, pressure and pace and shrink with skill, and the time
// the defence needs scales them), a user's shot input in place of the aim,
// the kick, whether the shot is on target, the shooter's form, a block or
// a keeper in the ball's path, the shot animation and the shooter's turn;
// the rest of the ball's path goes to the keeper's dive, the dead ball or
// the loose-ball search.
//
// Draws, in order: the aim (the free kick's, or the open-play aim with its
// own), the wide and high corrections (each only when needed), the forced
// miss, the curl, the animation (only for a ball at 0.3 m or lower), the
// keeper's charge, then those of the dive check or the loose-ball search.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/MeetTheBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

using shotTypes = cSoccerEngine::shotTypes;
using specialShotTypes = cSoccerEngine::specialShotTypes;

constexpr float kPi = 3.1415927f;
constexpr float kMaxAimError = 0.34906587f;  // 20 degrees
constexpr float kFlightSeconds = 6.0f;
constexpr float kShotFriction = 0.1f;
constexpr float kShotAirFriction = 0.1f;
constexpr float kFlatTolerance = 0.5f;
constexpr std::int32_t kForwards = static_cast<std::int32_t>(formPlayerTypes::forward);

float ai(const char* key) { return cMatchSetup::aiDefines.at(key); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->matchSetup || !p.match->soccerEngine->places)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    if (!p.team || !p.team->OtherTeam()) throw std::logic_error(std::string(who) + ": the player has no sides");
    return *p.match;
}

// The previous action had the ball at his feet, so the shot is not hurried.
bool hadTheBall(actions previous) { return previous == actions::DRIBBLE || previous == actions::CONTROL; }

// The shot comes with the ball already his, so the pressure hardly counts: a
// dribble or a control (by its action code), or a hold-up or a stand-off,
// which have no action code of their own and are read from the type of the
// action performed last.
bool shotFromTheBallAtHisFeet(const cMatch& m) {
    return hadTheBall(m.prevAction) || m.stateType == cAction::Type::HOLD_BALL ||
           m.stateType == cAction::Type::STANDOFF;
}

// The user's shot at the answered pause of this state, if there is one.
Ref<MatchInputShoot> userShot(cMatch& m) {
    if (!m.interactions) return nullptr;
    InteractionPause* pause = m.interactions->GetInteractedPauseAtTime(m.time);
    return pause ? pause->GetInput<MatchInputShoot>() : nullptr;
}

void addIfAbsent(cStateInfo& info, const std::string& key, InfoValue value) {
    if (!info.has(key)) info.set(key, std::move(value));
}

}  // namespace

cShotAimRes cPlayer::selectShotAim(int g, v3d* vToGoal, float d, cSoccerEngine::shotTypes shotType,
                                   cSoccerEngine::specialShotTypes specialType, bool /*shootout*/) {
    cMatch& m = matchOf(*this, "cPlayer::selectShotAim");
    cRand& rand = *m.soccerEngine->rand;

    Ref<v3d> B = m.ball->getPosition(0.0f);
    v3d* goalC = m.soccerEngine->places->goal[static_cast<std::size_t>(std::floor(static_cast<float>(g + 1) * 0.5f))];
    cShotAimRes aim = GetShotAim(g, vToGoal, d, shotType, 0.0f);
    float speed = aim.speed;

    // The less time he has had on the ball, the more hurried the shot.
    float had = m.time - m.prevStateTime;
    if (hadTheBall(m.prevAction)) had += 1.0f;
    const float haste = 1.0f - std::clamp(had, 0.0f, 2.0f) / 2.0f;
    const float pr = clamp01(aim.pressure);

    // How hard the shot is.
    const bool header = aim.shotType == shotTypes::HEADER;
    const float r1 = rand.Float();
    float c = 0.0f;
    float errV = 0.0f;
    if (header) {
        c = 0.04f * (2.0f * haste + 2.0f * pr + 2.0f * r1);
        errV = ai("maxHeadedShotErrV");
    } else {
        c = 0.01f * (2.0f * haste + 2.0f * pr + 5.0f * clamp01((speed - 15.0f) / 25.0f) + 3.0f * r1);
        errV = ai("maxShotErrV");
    }
    const float errH = ai("maxShotErrH");

    // How well he strikes it.
    float value = 0.0f, l = 0.0f, h = 0.0f, scale = 1.0f, skill = 0.0f;
    const cPlayer::SePlayerInfo& a = *attributes;
    if (specialType == specialShotTypes::FREE_KICK) {
        speed *= 1.1f;
        value = 10.0f, l = 1.5f, h = 0.7f, skill = a.freekicks.value;
    } else if (specialType == specialShotTypes::PEN) {
        speed *= 1.2f;
        value = 10.0f, l = 0.47f, h = 0.3f, skill = a.penalties.value;
    } else {
        l = 4.1f, h = 2.0f, scale = cMatchSetup::SHOOT_SKILL_SCALE.value;
        const float weight = cMatchSetup::SHOOT_ACCURACY_WEIGHT.value;
        if (header) {
            value = weight - 2.0f;
            skill = (a.finishing.value + a.aerialAbility.value) / 2.0f;
        } else {
            value = weight - (d > 15.0f ? 0.0f : d > 10.0f ? 1.0f : d > 6.0f ? 2.0f : 2.5f);
            skill = d > 15.0f ? (a.finishing.value + a.composure.value + a.longshots.value) / 3.0f
                              : (a.finishing.value + a.composure.value) / 2.0f;
        }
    }
    const float E = value * (l - scale * (l - h) * skill);

    // The error turns the line to the aim across and up, and the
    // struck point is where that line meets the goal line's plane.
    const float r2 = rand.Float();
    const float r3 = rand.Float();
    float aH = std::min(errH * c * E * r2, kMaxAimError);
    const float aV = std::min(errV * c * E * r3, kMaxAimError);
    if (rand.Toss(0.5f) == -1) aH = -aH;
    Ref<v3d> w = v3d::sub(aim.aimPos, B, true);
    v3d::rotateXY(w, aH, false);
    v3d::rotateXZ(w, aV, false);
    const float fg = static_cast<float>(g);
    if (w->vx * fg < 0.1f) w->vx = 0.1f * fg;
    v3d::scale(w, (goalC->vx - B->vx) / w->vx, false);

    aim.pos = v3d::add(B, w, true);
    aim.speed = speed;
    aim.errorH = errH * E;
    aim.errorV = errV * E;
    return aim;
}

cShotAimRes cPlayer::selectFreekickAim(v3d* /*ballPos*/, float g) {
    cMatch& m = matchOf(*this, "cPlayer::selectFreekickAim");
    cRand& rand = *m.soccerEngine->rand;
    const cRange& drive = m.matchSetup->kick.drive;
    cShotAimRes aim;
    // Just inside a post, between 1.5 m and the bar.
    const float side = static_cast<float>(rand.Toss(0.5f));
    const float r = rand.Float();
    aim.aimPos = makeRef<v3d>(52.0f * g, 3.51f * side, 1.5f + r * (2.44f - 1.5f));
    const float c = rand.bellCurve(4);
    aim.speed = drive.min + (c + 0.5f) * (drive.max - drive.min);
    // The error: sideways and upwards, larger for a poorer taker.
    const float r2 = rand.Float();
    Ref<v3d> e = rand.randXY(((1.0f - attributes->freekicks.value) * 1.6f + 1.4f) * r2);
    aim.pos = makeRef<v3d>(aim.aimPos->vx, aim.aimPos->vy + e->vx, aim.aimPos->vz + e->vy);
    aim.shotType = shotTypes::DRIVE;
    aim.errorH = e->vx;
    aim.errorV = e->vy;
    return aim;
}

Ref<cPlayResult> cPlayer::shoot(cActionShoot* action) {
    if (!action) throw std::invalid_argument("cPlayer::shoot: no shot action");
    cMatch& m = matchOf(*this, "cPlayer::shoot");
    cRand& rand = *m.soccerEngine->rand;
    const cMatchSetup& setup = *m.matchSetup;
    const MatchDebugSettings& debug = MatchDebugSettings::Instance();
    const specialShotTypes special = action->specialType;
    const bool penalty = special == specialShotTypes::PEN;

    const int g = action->goalDirection != 0 ? action->goalDirection : team->goalDirection;
    const float fg = static_cast<float>(g);
    Ref<v3d> B = m.ball->getPosition(0.0f);
    cTeam* opp = team->OtherTeam();
    cPlayer* keeper = opp->teamPos.get(1);
    Ref<v3d> V = makeRef<v3d>(52.0f * fg - B->vx, -B->vy, -B->vz);
    const float d = v3d::length(V);
    const float angDeg = std::atan2(std::fabs(V->vy), std::fabs(V->vx)) * 180.0f / kPi;
    const shotTypes shotType = selectShotType(0.0f);
    Ref<cStateInfo> record = makeRef<cStateInfo>();
    record->set("type", std::string("shot"));

    // The struck point T and the aim R.
    cShotAimRes R;
    Ref<v3d> T;
    if (special == specialShotTypes::FREE_KICK) {
        R = selectFreekickAim(B, fg);
        T = v3d::clone(R.pos);
    } else {
        R = selectShotAim(g, V, d, shotType, special, action->shootout);
        T = v3d::clone(R.pos);
        if (!penalty) {
            // Time to spare shrinks the error: 60% of it under pressure, 6% with time.
            std::vector<int> notTheKeeper;
            if (keeper) notTheKeeper.push_back(keeper->playerNum);
            const float tOut = opp->firstToPoint(B, &notTheKeeper, 0.0f).time;
            const float tKeep = keeper ? 3.0f * keeper->getInterceptPointTime(B, 0.0f) : cClosestPlayer::NOBODY_TIME;
            const float p = std::clamp(std::min(tOut, tKeep), 0.2f, 0.8f);
            float k = 1.0f - 0.9f * (p - 0.2f) / 0.6f;
            if (shotFromTheBallAtHisFeet(m)) k = 0.1f;
            T = v3d::add(R.aimPos, v3d::scale(v3d::sub(R.pos, R.aimPos, true), 0.6f * k, false), true);
            if (T->vz < 0.0f) T->vz = 0.0f;
            if (std::fabs(T->vy) > 4.66f) T->vy = sign(T->vy) * (3.76f + rand.Float());
            if (T->vz > 3.44f) T->vz = 2.54f + 2.0f * rand.Float();
        }
    }
    if (debug.debugNoShotError) T = v3d::clone(R.aimPos);
    // Over the bar or wide, on either side.
    if (action->forceMiss) {
        if (rand.Float() > 0.5f) {
            const float z = 2.52f + 0.5f * rand.Float();
            T = makeRef<v3d>(52.0f * fg, T->vy, z);
        } else {
            const float y = 3.8f + 0.5f * rand.Float();
            const float z = 3.0f * rand.Float();
            T = makeRef<v3d>(52.0f * fg, y, z);
        }
        if (rand.Float() > 0.5f) T->vy = -T->vy;
    }

    // The current state keeps the aim for the presentation.
    if (!m.engineStateInfo) {
        m.engineStateInfo = makeRef<cStateInfo>();
        m.engineStateInfo->set("type", std::string("shot"));
    }
    m.engineStateInfo->set("aimPos", R.aimPos);
    m.engineStateInfo->setEnum("shotType", eInfoDictionaryTypes::shotTypes, static_cast<std::int32_t>(R.shotType));
    m.engineStateInfo->set("shotTaker", static_cast<std::int32_t>(playerNum));

    // Longer shots bend, away from the keeper.
    const float launch = getShotAngle(d, v3d::sub(T, B, true));
    float speed = R.speed;
    Ref<v3d> curl = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    if (d > 18.0f && R.shotType != shotTypes::HEADER && !debug.debugNoShotCurl) {
        const float r = rand.Float();
        const float f = attributes->finishing.value;
        if (special == specialShotTypes::FREE_KICK) {
            const float s = sign(B->vy * fg);
            curl->vx = (0.6f * f * r - 0.6f * s) * 15.0f;
        } else {
            const float s = angDeg < 70.0f ? sign(T->vy) : sign(B->vy) * static_cast<float>(team->goalDirection);
            curl->vx = s * (0.6f * f * r + 0.4f) * 15.0f;
        }
    }

    // The user's shot replaces target, curl and power, after every draw above.
    if (Ref<MatchInputShoot> input = userShot(m)) {
        T = makeRef<v3d>(input->target);
        curl = makeRef<v3d>(input->curl);
        speed = setup.kick.strike.min + (setup.kick.strike.max - setup.kick.strike.min) * input->power;
        record->set("showBallTrail", true);
    }

    Ref<p3d> projectile =
        calcKick(T, cRange(speed, speed), launch, curl, kShotFriction, kShotAirFriction, false, 0.0f, nullptr);
    m.ball->kick(projectile, false, false);
    const float step = meConst::gTimeStep;
    Ref<SampleArray> pts = projectile->genPoints(m.ball.get(), kFlightSeconds, step, false);
    const int count = m.ball->posListLength;
    std::optional<cCollisionInfo> coll = p3d::collidePoints(*pts, m.ball.get(), count, true, step, 0.0f);

    // In, or off the frame and back in; a crossing of any other line is out of play.
    bool onTarget = false;
    bool outOfPlay = false;
    if (coll) {
        if (coll->hitBoundary) {
            onTarget = coll->boundaryInfo[0] == KEY::bGoal;
            outOfPlay = !onTarget;
        } else if (coll->pVel && coll->pVel->vx * fg > 0.0f) {
            if (coll->postIndex == KEY::postsBar) onTarget = coll->pVel->vz < 0.0f;
            else onTarget = coll->pVel->vy * coll->pPos->vy < 0.0f;
        }
    }

    // Only forwards' form and confidence move.
    if (form) {
        if (onTarget)
            form->AddWin(kForwards, cConfidenceConstants::shotOnTarget, cFormConstants::shotOnTarget);
        else if (d < 10.0f && (d < 4.0f || angDeg < 70.0f))
            form->AddLoss(kForwards, cConfidenceConstants::shotEasyMiss, cFormConstants::shotEasyMiss);
        else
            form->AddWin(kForwards, cConfidenceConstants::shotNotOnTarget, cFormConstants::shotNotOnTarget);
    }

    // Who can reach the low part of the path.
    const std::vector<int> idx = p3d::prunePoints(*pts, count, false);
    const std::vector<std::int32_t> idx32(idx.begin(), idx.end());
    const cInterception icp = opp->shotCheckInterception(*pts, idx32, step, static_cast<int>(idx32.size()) - 1, 0.0f,
                                                         kFlatTolerance, &action->ignorePlayers);

    // The shot's animation by the ball's height, and his turn after the ball.
    {
        const float z = B->vz;
        const float hgt = bodyHeight();
        PlayerAnimation id = PlayerAnimation::SHOOT;
        if (z > hgt) id = PlayerAnimation::HEADER;
        else if (z > 0.622f * hgt) id = PlayerAnimation::SHOOT_HEADER;
        else if (z > 0.3f) id = PlayerAnimation::VOLLEY;
        else id = rand.Float() > 0.5f ? PlayerAnimation::KICK_FOLLOWTHROUGH : PlayerAnimation::SHOOT;
        static constexpr std::array<PlayerAnimation, 4> kHeaders{PlayerAnimation::STANDING_HEADER,
                                                                 PlayerAnimation::HEADER,
                                                                 PlayerAnimation::JUMPING_HEADER,
                                                                 PlayerAnimation::SHOOT_HEADER};
        const bool skip = id == PlayerAnimation::SHOOT_HEADER &&
                          WillPlayerAnimationOverlapOthers(PlayerAnimation::SHOOT_HEADER, kHeaders, m.time);
        if (!skip) {
            Ref<cPlayerAnimation> request =
                makeRef<cPlayerAnimation>(id, m.time, action->foot == Foot::LEFT, v3d::clone(T), 0.0f);
            request->SetContactPoint(B);
            TryAddPlayerAnimationBlended(request, false);
            record->setEnum("Animation", eInfoDictionaryTypes::playerAnim, static_cast<std::int32_t>(id));
        }
        Ref<v3d> here = getPosition(0.0f);
        rot = cRot::moveTo(rot->angle(0.0f), cRot::vectorToAngle(here, T), rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
    }

    auto finish = [&](cStateInfo& info, bool blocked, bool withPositions) {
        if (penalty) info.set("shotInfo", static_cast<std::int32_t>(1));
        info.set("shotBlocked", blocked);
        info.set("shotOnTarget", onTarget);
        if (withPositions) {
            addIfAbsent(info, "shooterPosition", B);
            addIfAbsent(info, "shotEndPos", v3d::clone(T));
        }
    };

    // Blocked, or caught in flight by the keeper.
    if (icp.player && !penalty && !outOfPlay) {
        cPlayer* P = icp.player;
        const int S = idx32.at(static_cast<std::size_t>(icp.index));
        const float tI = static_cast<float>(S) / 30.0f;
        v3d* point = (*pts)[static_cast<std::size_t>(S)];
        runToMeetTheBall(*P, point, tI);
        std::int32_t next = engineStates::INTERCEPT;
        bool blocked = false;
        if (P->teamPos != 1) {
            record->set("type", std::string("tackle"));
            record->set("interceptVel", makeRef<v3d>(0.0f, 0.0f, 0.0f));
            blocked = true;
        } else {
            record->set("players", std::vector<cPlayerID>{cPlayerID(m.playerOnBall, m.teamInPlay),
                                                          cPlayerID(m.prevPlayerOnBall, m.prevTeamInPlay)});
            record->set("shotPos", B);
            addIfAbsent(*record, "shooterPosition", B);
            addIfAbsent(*record, "shotEndPos", v3d::clone(T));
            // He is already on his way; the catch brings him to a stop there.
            P->move(point, 2, P->maxSpeed(true), tI, 0.0f, 1.0f);
            if (P->run) {
                cRun::slowToStop(P->run, 18.0f, 0.01f);
                Ref<cRun> stand = cRun::standStill(cRun::position(P->run, P->run->stop), 0.1f);
                Ref<cRun> combined = cRun::combine({cRun::copy(P->run), stand});
                P->setRun(combined);
            }
            P->setIndependent(indyTypes::DIVING, 0.0f, 0.0f);
            next = engineStates::KEEPER_MAKING_SAVE;
        }
        finish(*record, blocked, true);
        return cPlayResult::make(tI, next, record, opp->homeAway, actions::SHOOT, P->playerNum);
    }

    // The ball stays on the pitch: whoever reaches it.
    if (!coll) {
        InterceptFreeBallConfig config(projectile);
        config.timeStep = step;
        Ref<cPlayResult> result = interceptFreeBallNew(config);
        if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
        finish(*result->engineStateInfo, false, false);
        result->action = actions::SHOOT;
        return result;
    }

    // The keeper dives at it, unless he has come out and is right on the ball.
    if (keeper) {
        const float dk = v3d::dist(keeper->getPosition(0.0f), B);
        bool mayDive = dk > 3.0f;
        if (opp->keeperCharging >= 1) {
            const float r = rand.Float();
            mayDive = dk > 3.0f || r < 0.5f;
        }
        if (mayDive) {
            Ref<cPlayResult> result = makeRef<cPlayResult>();
            if (keeper->checkDive(this, *coll, result, g, T, idx32, penalty, onTarget)) {
                if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
                cStateInfo& info = *result->engineStateInfo;
                info.set("shotInfo", static_cast<std::int32_t>(1));
                info.set("shotBlocked", false);
                info.set("shotOnTarget", onTarget);
                result->action = actions::SHOOT;
                return result;
            }
        }
    }

    // In, off the woodwork or out.
    Ref<cStateInfo> dead = createDeadBallEngineStateInfo(*coll);
    const std::int32_t state = dead->getInt("engineState");
    Ref<cStateInfo> info = dead->getDictionary("engineStateInfo");
    if (state == engineStates::OUT_OF_PLAY) AddPlayerAnimation(PlayerAnimation::GET_UPSET, coll->t + m.time);
    finish(*info, false, true);
    return cPlayResult::make(coll->t, state, info, team->homeAway, actions::SHOOT, playerNum);
}

}  // namespace ME
