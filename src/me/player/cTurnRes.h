#pragma once
// The result of turning a kicker to face his target: whether the ball point
// he then kicks from lies on the pitch, the facing he ends on and how long
// the turn takes.
namespace ME {

struct cTurnRes {
    bool success = false;
    float targetAngle = 0.0f;  // rad
    float time = 0.0f;         // s; 0 for turns under 0.01 s

    cTurnRes() = default;
    cTurnRes(bool success_, float targetAngle_, float time_)
        : success(success_), targetAngle(targetAngle_), time(time_) {}
};

}  // namespace ME
