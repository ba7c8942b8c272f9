#pragma once
// The yaw angles of the swipe kick, shared by the swipe input and the match
// cameras: a yaw is degrees about the scene's vertical axis, turning the
// scene's forward (0, 0, 1) to (sin w, 0, cos w); the yaw of the pitch
// direction from A to B is atan2(B.x - A.x, A.y - B.y) in degrees. The swipe
// input controller offers them as its own (it derives from this class).
#include "me/geometry/meConst.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ME {
class InteractionPause;
}

namespace GVX {

class SwipeKickAngles {
public:
    // From the pause's ball spot to its expected end point.
    static float GetAngleToPoint(const ME::InteractionPause& pause);
    // From pitch point vec0 to vec1 (x along, y across).
    static float GetAngleToPoint(const Vector2& vec0, const Vector2& vec1);
    // From the ball now to the goal the side attacks.
    static float GetAngleToOpponentsGoal(ME::TeamID side);
    // From the side's own goal to the ball now.
    static float GetAngleToBall(ME::TeamID side);
    // The same with the ball pulled in from the touchlines and the goal line.
    static float GetAngleToBallClamped(ME::TeamID side);
    // The full swipe angle for the next kicker (the pause's own kicker when
    // it has one): 90 degrees at a rating of 58 or below up to 160 at 95 or
    // above.
    static float GetSwipeAngleRange(const ME::InteractionPause* pause = nullptr);

    // The goal and ball positions the last goal-and-ball angle used (pitch).
    static thread_local Vector2 goalPosition;
    static thread_local Vector2 ballPosition;
};

}  // namespace GVX
