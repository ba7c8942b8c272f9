// The kick services every kicking decision shares: turning a target into a
// ball flight, choosing the foot and the turn before a kick, where the
// kicker stands relative to the ball, lining up, whether an arriving ball
// must be controlled first, the pass animation, and the veto on passes
// across the own goal.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/PlayerAnimationData.h"
#include "me/player/cFootTurnRes.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// Metres at which the ramp in calcKick reaches the top of the speed range. With a range of 10 to
// 20, a 20 m kick leaves at 15; the ramp is not clamped, so a 60 m kick leaves at 25.
constexpr float kSpeedRampDistance = 40.0f;
constexpr float kCurlForceCap = 120.0f;
constexpr float kTurnSpeed = 3.0f;
constexpr float kTurnAccel = 30.0f;
constexpr float kKickSpotInset = 0.2f;
constexpr float kRadToDeg = 57.29578f;
// In radians, 36 degrees to either side of his facing.
constexpr float kRunningPassArc = 0.62831855f;
constexpr float kGravity = 9.81f;

// The who argument names the calling method in the exception text. The ball stays owned by the
// match.
cBall& ballOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball) throw std::logic_error(std::string(who) + ": the player belongs to no match");
    return *p.match->ball;
}

}  // namespace

// ---- flights -----------------------------------------------------------------------------

Ref<p3d> cPlayer::calcKick(v3d* target, cRange speedRange, float launchAngle, v3d* curl, float friction,
                           float airFriction, bool stayFlat, float interval, v3d* startPos) {
    cBall& ball = ballOf(*this, "cPlayer::calcKick");
    if (!target) throw std::invalid_argument("cPlayer::calcKick: no target");
    // A held ball is put down first.
    if (interval == 0.0f) {
        // This changes the match's ball, not just the flight: it goes to the holder's position at
        // height 1, and the start read below then follows from it unless startPos is given.
        if (cPlayer* holder = ball.getPlayer(0.0f)) {
            Ref<v3d> at = holder->getPosition(0.0f);
            at->vz = 1.0f;
            ball.move(at);
        }
    }
    Ref<v3d> start = startPos ? v3d::clone(startPos) : ball.getPosition(interval);
    // A target right on the start would give a zero length, and with it no direction to scale and
    // a flight time of zero to divide by. The nudge is written into the caller's target.
    if (std::fabs(target->vx - start->vx) < 0.001f && std::fabs(target->vy - start->vy) < 0.001f) {
        target->vx += 0.01f;
        target->vy += 0.01f;
    }
    Ref<v3d> v = makeRef<v3d>(target->vx - start->vx, target->vy - start->vy, 0.0f);
    const float a = v3d::length(v);
    v3d::normScale(v, speedRange.min + a / kSpeedRampDistance * (speedRange.max - speedRange.min), false);
    if (launchAngle > 0.0f) v3d::rotateZ(v, launchAngle, false);
    Ref<p3d> flight = makeRef<p3d>(start, v);
    if (friction > 0.0f) flight->setFriction(friction);
    if (airFriction > 0.0f) flight->setAirFriction(airFriction);
    v3d* launch = flight->kickVelocity;
    const float groundSpeed = std::sqrt(launch->vx * launch->vx + launch->vy * launch->vy);
    // Under linear drag the ground covered by time T is K * groundSpeed * (1 - exp(-T / K)).
    // Solved for the target distance a, u is exp(-T / K). When u is zero or less the ball can
    // never get that far, so the height and curl corrections are skipped and the flight keeps its
    // plain launch.
    const float K = flight->mass / flight->airFriction;
    const float u = 1.0f - a / (K * groundSpeed);
    if (u > 0.0f) {
        const float T = -K * std::log(u);
        // Solves start + vz * T + half the vertical pull * T * T = target height, without drag on
        // the vertical part. A target height of exactly zero counts as no height wanted and leaves
        // the launch as it is.
        if (!stayFlat && target->vz != 0.0f)
            launch->vz = (target->vz - start->vz - 0.5f * flight->kickForce->vz * T * T) / T;
        if (curl && v3d::length(curl) > 0.0f) {
            Ref<v3d> c = makeRef<v3d>(-curl->vx, 0.0f, curl->vz);
            v3d::rotateXY(c, -std::atan2(launch->vx, 0.0f), false);
            // K * (1 - u) equals a / groundSpeed, so the force is c times -2 * groundSpeed / a:
            // for 20 m at 20 m/s, twice c the other way. The ball starts off to one side and is
            // bent back during the flight.
            Ref<v3d> force = v3d::scale(c, -2.0f / (K * (1.0f - u)), true);
            const float strength = v3d::length(force);
            // Velocity and force shrink by the same factor, so a capped curl bends less but keeps
            // its shape.
            if (strength > kCurlForceCap) {
                v3d::scale(c, kCurlForceCap / strength, false);
                v3d::scale(force, kCurlForceCap / strength, false);
            }
            v3d::add(launch, c);
            flight->addForce(force);
        }
    }
    // Comes last because the sections must be worked out from the final launch velocity and
    // forces.
    flight->preCalcSections(true, true);
    return flight;
}

Ref<p3d> cPlayer::calcKickFromAngle(float angle, v3d* start, v3d* end, float /*gravity*/, v3d* curl, float interval) {
    Ref<v3d> d = makeRef<v3d>(end->vx - start->vx, end->vy - start->vy, 0.0f);
    const float a = v3d::length(d);
    const float s = std::sqrt(a * 4.905f / (std::sin(angle) * std::cos(angle)));
    const float vz = s * std::sin(angle);
    const float T = 2.0f * vz / kGravity;
    v3d::normScale(d, a / (4.0f * (1.0f - std::exp(-T / 4.0f))), false);
    d->vz = vz;
    return calcFreeBall(d, kGravity, curl, interval, start);
}

// ---- getting ready to kick ---------------------------------------------------------------

Ref<cFootTurnRes> cPlayer::chooseFootAndTurnPass(int /*actionType*/, v3d* startPos, v3d* passDest,
                                                 const std::array<float, 2>& kickArc, float interval,
                                                 PlayerAnimation anim) {
    Ref<cFootTurnRes> res = makeRef<cFootTurnRes>();
    const float passAngle = cRot::vectorToAngle(startPos, passDest);
    float targetAngle = 0.0f;
    // Fills targetAngle as well as returning the time; the foot, the offset and the final turn
    // below all depend on that angle.
    const float turnTime =
        rot->turnTimeArc(rot->angle(interval), cRot::clamp(passAngle - kickArc[0]), cRot::clamp(passAngle + kickArc[1]),
                         rot->angvel(interval), targetAngle, kTurnSpeed, kTurnAccel);
    const float fx = std::sin(targetAngle);
    const float fy = -std::cos(targetAngle);
    Ref<v3d> dir = makeRef<v3d>(passDest->vx - startPos->vx, passDest->vy - startPos->vy, 0.0f);
    v3d::normalize(dir, false);
    // The sign of the cross product tells which side of his final facing the pass goes. At angle 0
    // he faces (0, -1), so a pass along +x gives -1 and the left foot; dead ahead gives 0 and the
    // right.
    res->foot = dir->vx * fy + dir->vy * -fx < 0.0f ? Foot::LEFT : Foot::RIGHT;
    res->offsetFromBall = getOffsetFromBall(targetAngle, res->foot, anim, turnTime, true);
    Ref<v3d> spot = v3d::sub(getPosition(interval), res->offsetFromBall, true);
    const float reach = getInterceptPointTime(spot, 0.0f) - interval;
    // He is ready only when both the turn and the run to the spot are done, so the longer one
    // counts.
    float time = std::max(turnTime, reach);
    if (time < 0.01f) time = 0.0f;
    res->playerPos = getPosition(interval + time);
    Ref<v3d> ballSpot = v3d::sub(res->playerPos, res->offsetFromBall, true);
    res->turn = cTurnRes(cSoccerEngine::isOnPitch(ballSpot, kKickSpotInset), targetAngle, time);
    return res;
}

Ref<cFootTurnRes> cPlayer::chooseFootAndTurn(int actionType, v3d* startPos, v3d* passDest,
                                             const std::array<float, 2>& kickArc, float interval,
                                             PlayerAnimation anim) {
    Ref<cFootTurnRes> res = makeRef<cFootTurnRes>();
    // The foot must be stored first, since turnToFaceTarget reads it from res.
    res->foot = chooseFoot(actionType, startPos, passDest, interval);
    res->turn = turnToFaceTarget(startPos, passDest, kickArc, interval, res, anim);
    return res;
}

// Turns the clip's contact point by the facing angle; callers subtract the result from the
// player's position to get the ball's spot. With animate set it also rewrites the player's one
// ballInteractionAnimation, so the latest call decides its clip and time. No clip gives a zero
// offset.
Ref<v3d> cPlayer::getOffsetFromBall(float angle, Foot foot, PlayerAnimation anim, float turnTime, bool animate) {
    const PlayerAnimationData::ClipData* clip = nullptr;
    if (animate) {
        const float at = (match ? match->time : 0.0f) + turnTime;
        if (!ballInteractionAnimation) ballInteractionAnimation = makeRef<cPlayerAnimation>(anim, at);
        else ballInteractionAnimation->SetAnimation(anim);
        ballInteractionAnimation->time = at;
        clip = ballInteractionAnimation->clipData;
    } else {
        clip = PlayerAnimationData::instance().GetClipDataReference(anim);
    }
    Vector3 contact = clip ? clip->contactPoint.contactPos : Vector3::zero();
    // The mirrored x lets one contact point serve both feet.
    if (foot == Foot::LEFT) contact.x = -contact.x;
    const Vector3 turned =
        PlayerAnimationData::RotatePointAroundPivot(contact, Vector3::zero(), Vector3(0.0f, angle * kRadToDeg, 0.0f));
    // Scene axes (x right, y up, z forward) to pitch axes, on the ground.
    return makeRef<v3d>(turned.x, -turned.z, 0.0f);
}

void cPlayer::lineUpForKick(v3d* playerPos, float interval) {
    if (playerPos) move(playerPos, 2, 0.0f, interval, 0.0f, 1.0f);
}

// A larger result means a greater need to control the ball before kicking; -1 stands for no
// information. Relative speed 10, ball time 0.5 and no skill adjustment give 1.0 * 0.5 - 0.2 =
// 0.3. At foot height within 18 m of his own goal the speed counts a quarter, giving -0.075.
float cPlayer::getKickControlTotal(cControlInfo* info, float /*interval*/) {
    if (!info) return -1.0f;
    auto need = [info](float speed) {
        return (1.5f - info->ballTime) * (speed / 20.0f) * (1.0f + 0.5f * info->skillControlAdj) - 0.2f;
    };
    switch (info->height) {
        case controlHeight::FOOT: return need(info->myGoalDist < 18.0f ? info->relSpeed * 0.25f : info->relSpeed);
        case controlHeight::KNEE: return std::max(0.0f, need(info->relSpeed));
        // Other heights never ask for more than 0.3, however fast the ball comes.
        default: return std::clamp(need(info->relSpeed), 0.0f, 0.3f);
    }
}

PlayerAnimation cPlayer::PassDistanceToAnimation(v3d* target, float interval) {
    Ref<v3d> pos = getPosition(interval);
    const float facing = rot->angle(interval);
    const float towards = cRot::vectorToAngle(pos, target);
    if (std::fabs(cRot::clamp(towards - facing)) < kRunningPassArc) return PlayerAnimation::RUNNING_PASS45;
    if (v3d::lengthSquared(getVelocity(interval)) > cMatchSetup::movements.at("sprint"))
        return PlayerAnimation::RUNNING_PASS;
    if (!match || !match->soccerEngine) throw std::logic_error("cPlayer::PassDistanceToAnimation: no engine");
    // Drawn only once the two running cases are ruled out, and once for near and far alike; moving
    // it up would shift the match's random sequence.
    const float r = match->soccerEngine->rand->Float();
    if (v3d::dist(pos, target) <= 4.0f) return r < 0.5f ? PlayerAnimation::PASS_CURL : PlayerAnimation::PASS_SIDEFOOT;
    if (r < 0.25f) return PlayerAnimation::PASS_CUT;
    if (r < 0.5f) return PlayerAnimation::PASS_SLICE;
    if (r < 0.75f) return PlayerAnimation::PASS_STRAIGHT;
    return PlayerAnimation::PASS_STRAIGHT2;
}

bool cPlayer::passGoesThroughBox(v3d* ourGoal, v3d* passStart, v3d* passDest) {
    // Doubling dx makes the zone around the goal an ellipse, 9 m to the sides but 4.5 m out. A
    // ground pass ending 4 m out and 3 m wide gives 64 + 9 = 73 and is caught; 5 m out gives at
    // least 100 and is not.
    const float dx = 2.0f * (ourGoal->vx - passDest->vx);
    const float dy = ourGoal->vy - passDest->vy;
    const float dz = ourGoal->vz - passDest->vz;
    if (dx * dx + dy * dy + dz * dz < 81.0f) return true;
    float t = 0.0f;
    const float d = cGameutil::pointLinesegDistance(ourGoal, passStart, passDest, t);
    // With t at zero the pass is nearest the goal where it starts, so a ball played away from the
    // goal is let through.
    return d < 7.0f && t > 0.0f;
}

float cPlayer::getMaxPassSpeed() const {
    if (!match || !match->matchSetup) throw std::logic_error("cPlayer::getMaxPassSpeed: the match has no set-up");
    return match->matchSetup->kick.place.max;
}

}  // namespace ME
