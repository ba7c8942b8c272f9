/*
 * Weighs one opponent against a dribble and writes his verdict into each touch's kickScore.
 * CompareWithDribbler stores the frame, places and dribbler that the other steps read, so it has
 * to run first. CompareAngleToOption then sets the angles for one direction, and
 * CalculateKickResult uses them for that direction's touches.
 */
#include "me/player/DribbleObstacle.h"

#include "me/geometry/cGameutil.h"
#include "me/player/DribbleDirectionOption.h"
#include "me/player/DribbleKickOption.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kPi = 3.1415927f;
// A touch ending this close to a goal line, or this far out towards a
// touchline, cannot be played on.
constexpr float kGoalLineLimit = 50.0f;
constexpr float kTouchlineLimit = 37.0f;
constexpr float kTouchline = 39.0f;
// Above this share of a half turn between his run and the touch he is not
// running with it and may cut across it.
constexpr float kCrossingAngle = 0.35f;
constexpr float kBlocked = 0.01f;

// Share of a half turn: 0 for the same way, 0.5 for a right angle, 1 for opposite ways.
float unsignedAngle(v3d* a, v3d* b) { return v3d::angleTo(a, b) / kPi; }

}  // namespace

DribbleObstacle::DribbleObstacle(cPlayer* player_, int optionCount)
    : player(player_), kickInterecepted(static_cast<std::size_t>(std::max(optionCount, 0)) * 3, false) {
    if (!player) throw std::invalid_argument("DribbleObstacle: no opponent");
}

void DribbleObstacle::CompareWithDribbler(DribblerInfo* info, int goalDirection_, float interval_) {
    if (!info) throw std::invalid_argument("DribbleObstacle::CompareWithDribbler: no dribbler");
    interval = interval_;
    goalDirection = goalDirection_;
    dribbler = info;
    pos = v3d::pitchPos(goalDirection, player->getPosition(interval), false);
    vel = v3d::pitchPos(goalDirection, player->getVelocity(interval), false);
    velDot = v3d::dot(vel, info->vel);
    dist = v3d::dist(info->pos, pos);
    dribblerToObstacleDirection = v3d::sub(info->pos, pos, true);
}

void DribbleObstacle::CompareWithObjective(v3d* objective, float /*interval_*/) {
    objectiveAngleDifference = unsignedAngle(objective, dribblerToObstacleDirection);
}

void DribbleObstacle::CalculateDistanceScore(float close, float far) {
    // The power lifts values between 0 and 1: 0.25 becomes about 0.57.
    distanceScore = std::pow(cPlayer::CalculateDistanceScore(dist, close, far), 0.4f);
}

void DribbleObstacle::CompareAngleToOption(const DribbleDirectionOption& option) {
    velAngleDifference = unsignedAngle(vel, option.direction);
    posAngleDifference = unsignedAngle(dribblerToObstacleDirection, option.direction);
}

void DribbleObstacle::CalculateKickResult(DribbleKickOption& kick, int optionIndex) {
    const auto length = static_cast<std::size_t>(kick.kickDistance);
    // Filled on the first request for this touch length, so the angle of the direction asked first
    // sets the prediction the later ones reuse.
    if (!kickPos.at(length)) {
        // He counts at full speed when running along the touch and at half speed when running
        // against it. At 6 m/s and an angle share of 0.5 he counts as 4.5 m/s, so a 9 m touch
        // gives 9 / 4.5 * 0.8 = 1.6 s on top of interval. The 0.01 floor keeps a standing opponent
        // from dividing by zero.
        const float speed = v3d::length(vel) * ((1.0f - velAngleDifference) * 0.5f + 0.5f);
        intervalEstimate = kick.distance / std::max(0.01f, speed) * 0.8f + interval;
        kickPos[length] = v3d::pitchPos(goalDirection, player->getPosition(intervalEstimate), false);
    }
    v3d* dest = kick.destination;
    if (std::fabs(dest->vx) > kGoalLineLimit) {
        kick.kickScore = kBlocked;
        return;
    }
    if (std::fabs(dest->vy) > kTouchlineLimit) {
        const eDribbleDirections id =
            kick.parentOption ? kick.parentOption->directionID : eDribbleDirections::FORWARD;
        // Straight touches may run in the strip between 37 and 39 m: one ending at vy 38 is still
        // judged for FORWARD but blocked for LEFT. A touch without a parent counts as FORWARD.
        const bool along = id == eDribbleDirections::BACKWARDS || id == eDribbleDirections::FORWARD;
        if (!(along && std::fabs(dest->vy) <= kTouchline)) {
            kick.kickScore = kBlocked;
            return;
        }
    }
    // 0.35 is 63 degrees. Beyond it, the ball's path is tested against his run from pos to the
    // predicted place.
    if (velAngleDifference > kCrossingAngle &&
        cGameutil::AreLinesIntersecting(dribbler->pos, dest, pos, kickPos[length], true)) {
        kick.intercepted = true;
        // The far touch (2) of option 4 sets flag 2 + 3 * 4 = 14; an index beyond the list is
        // skipped.
        const std::size_t flag = length + 3 * static_cast<std::size_t>(optionIndex);
        if (flag < kickInterecepted.size()) kickInterecepted[flag] = true;
        kick.kickScore = kBlocked;
        return;
    }
    kick.kickTowardsOpponent = 1.0f - posAngleDifference;
    // The nearer of his present and predicted places counts: 5 m now and 2 m later scores 2.
    kick.kickScore = std::min(v3d::dist(dest, kickPos[length]), v3d::dist(dest, pos));
}

}  // namespace ME
