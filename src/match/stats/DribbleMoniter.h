#pragma once
// The tracker of the one open dribble: it lists a dribble event when a player
// sets off with the ball, marks it intercepted, and closes it with its end
// position and time, which counts it or throws it away when it was shorter
// than the minimum. Driven once per processed state by the per-state
// statistics step; reset at every match start.
#include "match/stats/StatsPositionConverter.h"
#include "me/geometry/meConst.h"

namespace stats {

class DribbleMoniter {
public:
    // Per thread: each thread plays its own match.
    static thread_local float minDribbleDistance;
    static thread_local int currentDribbleEventIndex;
    static thread_local int currentPlayerDribble;
    static thread_local ME::TeamID currentDribbleTeam;
    static thread_local bool dribbleLastFrame;

    static void StartDribble(const StatsVector& dribbleStart, int playerOnBall, ME::TeamID team, float time);
    static void EndDribble(const StatsVector& dribbleEnd, float time);
    static void SetLatestDribbleIntercepted(int playerIntercepting);
    static bool HasDribblerChanged(int playerOnBall, ME::TeamID team);
    static bool WasDribblingLastCheck() { return dribbleLastFrame; }
    static void SetWasDribblingLastCheck(bool value) { dribbleLastFrame = value; }
    // Forgets any dribble of an earlier match.
    static void Reset();
};

}  // namespace stats
