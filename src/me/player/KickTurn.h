#pragma once
// Turning a kicker to face his kick target: how long the turn takes, the
// facing it ends on (the nearest edge of the kick arc around the target
// direction, mirrored for the left foot), the kicker's offset from the ball
// for the kick, and whether the ball point he kicks from lies on the pitch.
// The player's turnToFaceTarget and getKickTargetOffset are this computation;
// it is written for any player type that offers the kick services
// (getOffsetFromBall, getInterceptPointTime), so that it can be exercised
// apart from the pass code that provides them.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/cRot.h"
#include "me/geometry/v3d.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerFoot.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cTurnRes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ME::kick {

// How far the facing may be off the target direction: {below, above} for the
// right foot or either foot, the other way round for the left foot.
using KickArc = std::array<float, 2>;

// The turn's limits: top angular speed, rad/s, and angular acceleration, rad/s^2.
inline constexpr float TURN_MAX_SPEED = 3.0f;
inline constexpr float TURN_MAX_ACCELERATION = 30.0f;
// The kicking ball point must lie this far inside the touchlines and goal lines.
inline constexpr float ON_PITCH_MARGIN = 0.2f;
// Turns shorter than this take no time at all.
inline constexpr float SHORTEST_TURN = 0.01f;

// The turn at interval with the given foot. The kicker must reach his spot,
// his position at interval less reachOffset (none: the offset found here).
// With store given, the offset found and the end position are written into it.
template <class Player>
cTurnRes faceTarget(Player& p, v3d* from, v3d* to, const KickArc& kickArc, float interval, PlayerFoot foot,
                    v3d* reachOffset, cFootTurnRes* store, PlayerAnimation animation) {
    if (!p.rot) throw std::logic_error("cPlayer::turnToFaceTarget: the kicker has no rotation");
    const float a = cRot::vectorToAngle(from, to);
    const bool left = foot == PlayerFoot::LEFT;
    const float low = a - (left ? kickArc[1] : kickArc[0]);
    const float high = a + (left ? kickArc[0] : kickArc[1]);

    float facing = 0.0f;
    const float now = p.rot->angle(interval);
    const float spin = p.rot->angvel(interval);
    float time = p.rot->turnTimeArc(now, low, high, spin, facing, TURN_MAX_SPEED, TURN_MAX_ACCELERATION);

    Ref<v3d> offset = p.getOffsetFromBall(facing, foot, animation, time, true);
    if (store) store->offsetFromBall = offset;

    Ref<v3d> spot = v3d::sub(p.getPosition(interval), reachOffset ? reachOffset : offset.get(), true);
    const float reach = p.getInterceptPointTime(spot, 0.0f) - interval;
    time = std::max(time, reach);
    if (time < SHORTEST_TURN) time = 0.0f;

    Ref<v3d> end = p.getPosition(interval + time);
    Ref<v3d> ballPoint = v3d::sub(end, offset, true);
    const bool success = cSoccerEngine::isOnPitch(ballPoint, ON_PITCH_MARGIN);
    if (store) store->playerPos = end;
    return cTurnRes(success, facing, time);
}

}  // namespace ME::kick
