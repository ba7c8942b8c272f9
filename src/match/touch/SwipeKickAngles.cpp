/*
 * Works out the yaw angles of the swipe kick and how wide a swipe the kicker may make. The goal
 * angles first read the ball and the goal into two per-thread vectors, then pass these to the
 * two-point overload. The vectors keep the values of the last such call, so the clamped angle
 * leaves a moved ball position behind.
 */
#include "match/touch/SwipeKickAngles.h"

#include "match/touch/SwipeKickUtil.h"
#include "me/flow/cMatch.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionPause.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>

namespace GVX {

thread_local Vector2 SwipeKickAngles::goalPosition;
thread_local Vector2 SwipeKickAngles::ballPosition;

namespace {

constexpr float kRadToDeg = 57.29578f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The ball's pitch position now; none outside a match.
bool ballNow(Vector2& out) {
    ME::cMatch* m = SwipeKickUtil::Match();
    if (!m || !m->ball) return false;
    const ME::Ref<ME::v3d> at = m->ball->getPosition(0.0f);
    if (!at) return false;
    out = {at->vx, at->vy};
    return true;
}

}  // namespace

float SwipeKickAngles::GetAngleToPoint(const Vector2& vec0, const Vector2& vec1) {
    // Zero points toward negative y: from (0, 0), the point (0, -10) gives 0 and (10, 0) gives 90.
    // Equal points give 0.
    return std::atan2(-(vec0.x - vec1.x), vec0.y - vec1.y) * kRadToDeg;
}

float SwipeKickAngles::GetAngleToPoint(const ME::InteractionPause& pause) {
    if (!pause.position || !pause.endPosition) return 0.0f;
    return GetAngleToPoint(Vector2{pause.position->vx, pause.position->vy},
                           Vector2{pause.endPosition->vx, pause.endPosition->vy});
}

float SwipeKickAngles::GetAngleToOpponentsGoal(ME::TeamID side) {
    ME::v3d* goal = SwipeKickUtil::AttackedGoal(side);
    // The goal is tested first, so without one neither stored position changes. The 0 returned
    // cannot be told from a real angle of 0.
    if (!goal || !ballNow(ballPosition)) return 0.0f;
    goalPosition = {goal->vx, goal->vy};
    return GetAngleToPoint(ballPosition, goalPosition);
}

float SwipeKickAngles::GetAngleToBall(ME::TeamID side) {
    ME::v3d* goal = SwipeKickUtil::OwnGoal(side);
    if (!goal || !ballNow(ballPosition)) return 0.0f;
    goalPosition = {goal->vx, goal->vy};
    return GetAngleToPoint(goalPosition, ballPosition);
}

float SwipeKickAngles::GetAngleToBallClamped(ME::TeamID side) {
    ME::v3d* goal = SwipeKickUtil::OwnGoal(side);
    if (!goal || !ballNow(ballPosition)) return 0.0f;
    goalPosition = {goal->vx, goal->vy};
    // Taken from the ball's x before that is clamped below. Within 5 of the goal line t is 0 and y
    // is halved, so 30 becomes 15; from about 39.7 on, y keeps its value up to the limit of 35.
    const float t = clamp01((std::fabs(ballPosition.x - goalPosition.x) - 5.0f) / 34.666668f);
    ballPosition.y = std::clamp(ballPosition.y * (0.5f + 0.5f * t), -35.0f, 35.0f);
    const float edge = std::fabs(goalPosition.x) - 1.5f;
    // Holds the ball at least 1.5 in front of the goal line, so the yaw cannot turn along or
    // behind it. A goal at x = -52.5 gives an edge of 51. The goal must be 1.5 or more from x = 0,
    // or the clamp bounds would cross.
    ballPosition.x = std::clamp(ballPosition.x, -edge, edge);
    return GetAngleToPoint(goalPosition, ballPosition);
}

float SwipeKickAngles::GetSwipeAngleRange(const ME::InteractionPause* pause) {
    float rating = 58.0f;
    ME::cMatch* m = SwipeKickUtil::Match();
    ME::cTeam* team = m ? m->team(m->nextTeamInPlay) : nullptr;
    ME::cPlayer* kicker = pause && pause->player ? pause->player : nullptr;
    if (!kicker && team) kicker = team->playerCache.get(m->nextPlayerOnBall);
    if (kicker && kicker->attributes)
        rating = static_cast<float>(kicker->attributes->rating);
    else
        Debug::LogError("SwipeKickInputController.GetSwipeAngleRange(): no next player on the ball; the narrowest range is used");
    rating = std::clamp(rating, 58.0f, 95.0f);
    // A rating of 76.5 is halfway, giving 90 + 18.5 / 37 * 70 = 125 degrees.
    return 90.0f + (rating - 58.0f) / 37.0f * 70.0f;
}

}  // namespace GVX
