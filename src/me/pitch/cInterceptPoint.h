#pragma once
// Can a player get to a point on the ball's path before the ball, and if not,
// where is he when the ball passes? The query runs the player's best run from
// the moment of decision on a scratch copy of his absolute run.
// The query works on any person given the limits (the With forms); the forms
// that take the limits from a player are defined in player/cPlayerIntercept.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/InterceptPlainRun.h"
#include "me/setup/MatchDebugSettings.h"

#include <vector>

namespace ME {

class cPerson;

// The query's result, a new record per call.
struct InterceptPointResult {
    bool success = false;               // at the point no later than the ball
    float timeUntilIntercept = 1000.0f; // arrival minus the ball's time; negative: early
    Ref<v3d> nearestPoint;              // the ball point on success, else the player at the ball's time
};

// What a caller that reads no point takes of a result: the success and the
// time, without a shared object to hand back (see InterceptQuery::askTiming).
struct InterceptTiming {
    bool success = false;
    float timeUntilIntercept = 1000.0f;
};

// The player's limits for one query.
struct InterceptLimits {
    float accel = 10.0f;         // m/s^2, from freshness
    float topSpeed = 9.1f;       // m/s, with energy
    float reactionTime = 0.0f;   // s; 0 for the side in play
    float stateTime = 0.0f;      // the match's state time
    // Where the test run goes when debug lines are asked for (the match's
    // queue), and the side that colours it.
    std::vector<MatchDebugSettings::pitchDebugLine>* debugLines = nullptr;
    TeamID side = TeamID::UNDEFINED;
};

// Maximum acceleration from freshness (0..1): 10 x (0.97 + 0.03 f) for a
// goalkeeper, 10 x (0.9 + 0.1 f) for anyone else.
float interceptAcceleration(float freshness, bool goalkeeper);

// The query for a player: ballPos is the ball's point, time the ball's time to
// reach it, interval the decision's lead time after the state time. tolerance,
// pos and vel are not used. Writes the player's maximum acceleration and the
// person's tempInterceptDist; the ball point and the runs are left alone.
// Throws std::logic_error for an official, which has no player fields.
InterceptPointResult interceptPoint(cPerson* person, v3d* ballPos, float time, float tolerance, float interval,
                                    v3d* pos, v3d* vel, bool showDebugLine);
// The same with the limits given.
InterceptPointResult interceptPointWith(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                        float interval, bool showDebugLine);

// The same query asked many times of one person with the same limits and
// decision lead time, as the interception search asks each candidate at
// every sample of one ball flight. What depends only on the person and the
// decision is found at the first question: the run section in force at the
// decision, the test run up to where the plan to the ball point begins, and
// whether the person is busy with an action of his own, and until when. That
// holds while nothing changes the person's absolute and relative runs, his
// independent intervals or the simulation time between two questions (the
// search changes none of them; debug builds look afresh at each question and
// check). The person and the cached section must outlive the object.
class InterceptQuery {
public:
    InterceptQuery(cPerson* person, const InterceptLimits& limits, float interval);
    // What interceptPointWith(person, limits, ballPos, time, interval, false)
    // gives, the same bits and the same draws from the pools. With wantPoint
    // false the caller reads only the success and the time, and a failed
    // query on plain values hands back no point: there the point would be a
    // new vector from the empty pool, dropped unseen by such a caller.
    InterceptPointResult ask(v3d* ballPos, float time, bool wantPoint);
    // The success and the time of ask(ballPos, time, false), with the same
    // draws from the pools, for the search, which reads nothing else.
    InterceptTiming askTiming(v3d* ballPos, float time);

private:
    // The first steps of every question: the person's distance mark, the
    // section in force. Then, on plain values, the test run up to the plan.
    void begin(v3d* ballPos);
    void prepare();

    cPerson* person_;
    InterceptLimits limits_;
    float T0_;
    const cRunSection* inForce_;
    // The plain test run up to the plan, taken at the first question on plain values.
    bool prepared_ = false;
    InterceptPlainRun prefix_;
    InterceptPlainRun::End prefixEnd_{};  // prefix_.end(), the start of every plan
    float lead_ = 0.0f;  // the reaction time, or 0
    bool busy_ = false;
    float busyUntil_ = 0.0f;
};

// The earlier closed-form version: the reachability bounds from pos and vel
// (the player's at interval when not given; after an independent interval,
// those at the relative run's stop with time reduced by it).
InterceptPointResult interceptPointOld(cPerson* person, v3d* ballPos, float time, float tolerance, float interval,
                                       v3d* pos, v3d* vel, bool showDebugLine);
InterceptPointResult interceptPointOldWith(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                           float tolerance, float interval, v3d* pos, v3d* vel);

}  // namespace ME
