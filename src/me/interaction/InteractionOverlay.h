#pragma once
// The match overlay as the interaction pauses meet it: the swipe a user made
// at a pause, the kick actions of the touch layer, its two shot tests, the
// input countdown and the result pop-up.
//
// The overlay installs these operations for the thread that runs its match
// (like every bit of engine-wide state they are per thread). A process
// without an overlay (the match server, headless runs) leaves them empty:
// hiding a countdown or showing a pop-up then does nothing, while turning a
// swipe into a kick, which cannot be decided without the touch layer, fails
// loudly.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ME {

class InteractionPause;

class InteractionOverlay {
public:
    // The kicks the touch layer performs; the numbers are the touch layer's.
    enum class eAction : std::int32_t { AutoShoot = 0, Shoot = 1, AutoPass = 2, Pass = 3, PassPlayer = 4, Dribble = 5 };

    // One finished swipe: the screen points, their hit points on the pitch,
    // the curl, the player it ended on (negative for none), its speed and
    // whether it asked for a dribble.
    struct SwipeData {
        Ref<v3d> SwipeStartPos;
        Ref<v3d> SwipeEndPos;
        Ref<v3d> StartHitPoint;
        Ref<v3d> HitPoint;
        Ref<v3d> Curl;
        std::int32_t PlayerNum = -1;
        float Speed = 0.0f;
        bool Dribble = false;
    };

    using PerformActionFn = std::function<void(InteractionPause* pause, eAction action, const SwipeData& swipe)>;
    // Whether the point is on target at the goal the side attacks.
    using IsShotAtGoalFn = std::function<bool(TeamID side, v3d* point)>;
    // Whether a swipe from start to end is a shot at goal by a player in the box.
    using IsShotAtGoalAndPlayerInBoxFn = std::function<bool(InteractionPause* pause, v3d* start, v3d* end)>;
    using HideTimerFn = std::function<void(std::int32_t pauseID)>;
    using ShowResultFn = std::function<void(const std::string& text)>;

    static thread_local PerformActionFn PerformAction;
    static thread_local IsShotAtGoalFn IsShotAtGoal;
    static thread_local IsShotAtGoalAndPlayerInBoxFn IsShotAtGoalAndPlayerInBox;
    static thread_local HideTimerFn HideTimer;
    static thread_local ShowResultFn ShowResult;

    // Empties every operation of the calling thread.
    static void Clear();
};

}  // namespace ME
