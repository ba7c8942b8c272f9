#pragma once
// The stateless geometry of the swipe kick: conversions between the
// engine's pitch (metres, x along, y across, z up) and the match scene
// (x = pitch x, y = height, z = -pitch y), the ray casts from a screen point
// into the scene, the temporary capsules that make the kicking side's
// players touchable, nearest-player searches, the swipe-area and
// shot-at-goal tests and the set-piece states. Everything reads the match of
// the engine root current on this thread (the match scene's).
#include "match/touch/SwipeKickRaycast.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "platform/Vector3.h"

#include <functional>
#include <optional>

class GameObject;

namespace render {
class Camera;
}

namespace ME {
class cMatch;
class cPlayer;
class cTeam;
class InteractionPause;
struct v3d;
}  // namespace ME

namespace GVX {

class SwipeKickUtil {
public:
    // A ray-cast hit on a player's capsule and the player hit.
    struct PlayerTouchInfo {
        RaycastHit hit;
        ME::cPlayer* player = nullptr;
    };

    // The model object of a player. The default finds the match scene's
    // "PlayerModelHome<n>" or "PlayerModelAway<n>", n the line-up number
    // less one; a scene that names its models otherwise installs its own.
    using PlayerObjectFn = std::function<GameObject*(const ME::cPlayer& player)>;
    static thread_local PlayerObjectFn PlayerObject;
    static GameObject* PlayerObjectOf(const ME::cPlayer& player);
    // Where the swipe zone is measured from (the swipe input's target),
    // installed by the swipe input; empty: no swipe input runs.
    static thread_local std::function<std::optional<Vector3>()> SwipeTarget;

    // ---- spaces ----
    // Scene position of a pitch position, without height.
    static Vector3 PitchToScene(const ME::v3d& pitch);
    // Pitch position of a scene position: (x, -z, y).
    static ME::Ref<ME::v3d> SceneToPitch(const Vector3& scene);
    // The engine match of the current engine root; none outside a match.
    static ME::cMatch* Match();
    // The goal the side attacks, and its own; none without a match.
    static ME::v3d* AttackedGoal(ME::TeamID side);
    static ME::v3d* OwnGoal(ME::TeamID side);
    // The kicker of a pause: its own kicker, else the match's player on the
    // ball (of the side in play); none when neither is there. The match's
    // own fields are those of the state it generated last, which runs
    // ahead of the pause on display.
    static ME::cPlayer* KickerOf(const ME::InteractionPause* pause);
    // The ball at a pause: its ball spot, else the ball now; none outside a match.
    static ME::Ref<ME::v3d> BallSpotOf(const ME::InteractionPause* pause);
    // Unsigned angle between two vectors in degrees; 0 when either is zero.
    static float Angle(const Vector3& a, const Vector3& b);

    // ---- colliders ----
    // Each player of the next side in play gets a switched-off capsule
    // (centre (0, 0.9, 0), radius 1.25, height 3) unless his model has one.
    static void AddPlayerColliders();
    static void EnablePlayerColliders();
    static void DisablePlayerColliders();

    // ---- ray casts from a screen point ----
    static std::optional<PlayerTouchInfo> GetPlayerTouched(const ME::InteractionPause& pause, const Vector3& screenPos,
                                                           const render::Camera& camera);
    static std::optional<RaycastHit> GetObjectTouched(const Vector3& screenPos, const render::Camera& camera);
    static std::optional<RaycastHit> GetFloorHit(const Vector3& screenPos, const render::Camera& camera);

    // ---- nearest players (squared scene distances to the models) ----
    static ME::cPlayer* GetClosestPlayerToPoint(const ME::InteractionPause& pause, const Vector3& scenePos);
    // +infinity when the side has nobody on the pitch.
    static float GetClosestPlayerDistanceToPoint(ME::TeamID side, const Vector3& scenePos);
    // The scene position of the nearest on-pitch player more than
    // sqrt(0.5) m away whose own position is in the swipe area; none.
    static std::optional<Vector3> GetClosestPlayerDistanceToPointWithinSwipeArea(ME::TeamID side,
                                                                                const Vector3& scenePos);

    // ---- tests ----
    // Within 70.325 degrees of the attacked goal's direction, seen from
    // the swipe input's target.
    static bool IsPointInSwipeArea(const Vector3& point, ME::TeamID side);
    // The same from a given target, within 72.5 degrees.
    static bool IsPointInSwipeAreaServer(const Vector3& target, const Vector3& point, ME::TeamID side);
    // A scene target inside 1.5 goal widths across and beyond the goal
    // line less the goal's depth (bounds strict).
    static bool IsShotAtGoal(ME::TeamID side, const Vector3& target);
    // The start in the penalty area enlarged by a fifth (bounds inclusive)
    // and the target a shot at goal; never in the tutorial's pass and
    // dribble stages.
    static bool IsShotAtGoalAndPlayerInBox(ME::InteractionPause& pause, const Vector3& start, const Vector3& target);
    static bool IsPositionCloseToGoal(const Vector3& scenePos);
    // The restarts and set pieces and their preparations.
    static bool IsSpecialEngineState(int engineState);

private:
    static bool InsideGoalMouth(const ME::v3d& goal, const Vector3& target);
};

}  // namespace GVX
