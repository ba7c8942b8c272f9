// Hold-up play: the player on the ball slows to a stop and keeps it (hold
// ball), or turns half away and shields it at walking pace (stand-off).
// Both options offer the point where his present motion brings him to rest
// at his top acceleration. No step of on-ball selection scores them, so no
// match builds these plans; the scorers and actions are complete so that a
// tuning of the choice can switch them on.
//
// Draws: holding the ball draws once for the wait when the ball has nearly
// stopped; a stand-off tosses once for the side it turns to, then draws as
// a dribble touch does.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kOnTheGround = 0.05f;     // m: a ball higher than this is not held up
constexpr float kHoldAgain = 4.0f;        // m from the last hold point he does not hold again
constexpr float kDeepInOwnHalf = -30.0f;  // m, team frame: no holding, stand-off halved
constexpr float kOwnHalf = -25.0f;        // m, team frame: stand-off at 0.8
constexpr float kBlockMargin = 0.25f;     // s after his stop an opponent may still get there
constexpr float kHoldScale = 10.0f;
constexpr float kStandoffScale = 10.0f;
constexpr float kStandoffInRangeScale = 5.0f;
constexpr float kHoldUpPenalty = 500.0f;
constexpr float kImpatiencePenalty = 125.0f;
constexpr float kRollFriction = 0.5f;     // ground friction of the roll; its damping is this / 0.4 = 1.25 per s
constexpr float kRollDamping = kRollFriction / 0.4f;
constexpr float kShortestRoll = 0.1f;     // s
constexpr float kRollStep = 1.0f / 15.0f;  // s between the roll's samples
constexpr float kNearlyStopped = 1.0f;    // m/s: a ball this slow at the stop waits at his feet
constexpr float kHalfTurn = 0.70710677f;

cMatch& matchOf(cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.team || !p.team->OtherTeam())
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

bool afterHoldUpOrTurn(const cMatch& m) {
    return m.stateType == cAction::Type::HOLD_BALL || m.stateType == cAction::Type::STANDOFF ||
           m.stateType == cAction::Type::TURN;
}

}  // namespace

cPlayer::HoldUpPoint cPlayer::getHoldUpPoint(float interval) {
    Ref<v3d> p = getPosition(interval);
    Ref<v3d> v = getVelocity(interval);
    v->vz = 0.0f;
    const float a = maxAccel();
    const float s = v3d::length(v);
    HoldUpPoint out;
    if (!(a > 0.0f) || s <= 0.0f) {
        out.pos = v3d::clone(p);
        out.time = 0.0f;
    } else {
        out.pos = v3d::add(p, v3d::scale(v3d::normalize(v, true), s * s / (2.0f * a), false), true);
        out.time = s / a;
    }
    out.pos->vz = 0.0f;
    return out;
}

void cPlayer::getHoldBallScore(cDecisionResult* result, float& highScore, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::getHoldBallScore");
    if (!result) throw std::invalid_argument("cPlayer::getHoldBallScore: no decision result");
    if (afterHoldUpOrTurn(m)) return result->Reject("He has just held the ball up or turned");
    Ref<v3d> B = m.ball->getPosition(interval);
    if (B->vz > kOnTheGround) return result->Reject("The ball is off the ground");
    const HoldUpPoint stop = getHoldUpPoint(interval);
    if (m.lastHoldPos && v3d::distXY(m.lastHoldPos, stop.pos) < kHoldAgain)
        return result->Reject("He held the ball here a moment ago");
    if (v3d::pitchPos(team->goalDirection, stop.pos, true)->vx < kDeepInOwnHalf)
        return result->Reject("Too deep in his own half to hold the ball");
    if (!cSoccerEngine::isOnPitch(stop.pos, 0.0f)) return result->Reject("He would stop off the pitch");
    const cClosestPlayer block = team->OtherTeam()->firstToPoint(stop.pos, nullptr, interval);
    if (block.player && block.time < stop.time + kBlockMargin)
        return result->Reject("An opponent would be on him as he stops");
    const float score = cMatchSetup::MODDED_HOLD_WEIGHT->value * kHoldScale;
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::HOLD_BALL);
    Ref<cActionHoldBall> hold = makeRef<cActionHoldBall>();
    hold->pos = stop.pos;
    hold->time = stop.time;
    hold->block = block;
    plan->actions.push_back(hold);
    result->SetAsCompleted(score, plan);
    highScore = std::max(highScore, score);
}

void cPlayer::getStandoffScore(cDecisionResult* result, bool inRange, float& highScore, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::getStandoffScore");
    if (!result) throw std::invalid_argument("cPlayer::getStandoffScore: no decision result");
    if (afterHoldUpOrTurn(m)) return result->Reject("He has just held the ball up or turned");
    const HoldUpPoint stop = getHoldUpPoint(interval);
    float score = (inRange ? kStandoffInRangeScale : kStandoffScale) * cMatchSetup::MODDED_STANDOFF_WEIGHT->value -
                  kHoldUpPenalty * team->holdUpCount - kImpatiencePenalty * (1.0f - team->patience);
    const float depth = v3d::pitchPos(team->goalDirection, stop.pos, true)->vx;
    if (depth < kDeepInOwnHalf) score *= 0.5f;
    else if (depth < kOwnHalf) score *= 0.8f;
    if (!(score > 0.0f)) return result->Reject("Holding the ball up again would waste it");
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::STANDOFF);
    Ref<cActionStandoff> standOffAction = makeRef<cActionStandoff>();
    standOffAction->pos = stop.pos;
    standOffAction->time = stop.time;
    standOffAction->standoff = true;
    standOffAction->blocker = team->OtherTeam()->firstToPoint(stop.pos, nullptr, interval).player;
    plan->actions.push_back(standOffAction);
    result->SetAsCompleted(score, plan);
    highScore = std::max(highScore, score);
}

Ref<cPlayResult> cPlayer::holdBall(cActionHoldBall* action) {
    cMatch& m = matchOf(*this, "cPlayer::holdBall");
    if (!action || !action->pos) throw std::invalid_argument("cPlayer::holdBall: no hold-ball action or point");
    cBall& ball = *m.ball;
    Ref<v3d> target = v3d::clone(action->pos);
    target->vz = 0.0f;

    // One touch that rolls the ball to the point as he gets there.
    const float t = std::max(kShortestRoll, action->time);
    Ref<v3d> B = ball.getPosition(0.0f);
    const float h = v3d::distXY(B, target);
    const double e = std::exp(-static_cast<double>(kRollDamping) * static_cast<double>(t));
    const float speed =
        std::max(static_cast<float>(static_cast<double>(h) * static_cast<double>(kRollDamping) / (1.0 - e)), 0.1f);
    Ref<p3d> roll = calcKick(target, cRange(speed, speed), 0.0f, nullptr, kRollFriction, kRollFriction, true, 0.0f,
                             nullptr);
    ball.kick(roll, false, false);

    const float arrive = std::max(t, move(target, 1, std::max(1.0f, v3d::length(startVelocity)), 0.0f, 0.0f, 1.0f));
    rot = cRot::moveTo(rot->angle(0.0f), cRot::vectorToAngle(B, target), rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
    float end = arrive;
    if (speed * static_cast<float>(e) < kNearlyStopped) end += 0.5f + m.soccerEngine->rand->Float();
    // The opponent who was to block him closes in meanwhile.
    if (cPlayer* blocker = action->block.player) blocker->move(target, 1, blocker->maxSpeed(true), 0.0f, 0.0f, 1.0f);
    m.lastHoldPos = v3d::clone(target);

    Ref<cPlayResult> result = makeRef<cPlayResult>();
    result->engineState = engineStates::PLAYER_IN_CONTROL;
    result->engineStateInfo = makeRef<cStateInfo>();
    result->t = end;
    if (!cSoccerEngine::isOnPitch(target, 0.0f))
        rollGoesDead(*result, *roll->genPoints(&ball, end, kRollStep, false), kRollStep);
    // The action codes have none for holding; the state keeps the hold-ball type.
    result->action = actions::DRIBBLE;
    result->teamInPlay = team->homeAway;
    result->playerOnBall = playerNum;
    return result;
}

Ref<cPlayResult> cPlayer::standoff(cActionStandoff* action) {
    cMatch& m = matchOf(*this, "cPlayer::standoff");
    if (!action) throw std::invalid_argument("cPlayer::standoff: no stand-off action");
    const float g = static_cast<float>(team->goalDirection);
    const float side = static_cast<float>(m.soccerEngine->rand->Toss(0.5f));
    Ref<cActionDribble> touch = makeRef<cActionDribble>(makeRef<v3d>(g * kHalfTurn, side * kHalfTurn, 0.0f));
    touch->standoff = true;
    if (action->standoff) team->holdUpCount += 1.0f;
    return dribble(touch);
}

}  // namespace ME
