#pragma once
// The two halves of the stadium crowd as the scene controller moves them:
// each half supports one side, sits, stands up when the ball comes near the
// goal its side attacks while that side has the ball, and cheers or is
// disappointed at a goal only when it was standing. The radii give a
// hysteresis: a half stands inside 34 m and sits again only beyond 39 m.
// The crowd model itself (the 3D scene's) reads each half's action.
#include "me/geometry/meConst.h"

#include <array>

namespace ME {

class cMatch;
class cState;

class MatchCrowd {
public:
    enum class Action { DISAPPOINTED = 0, SITTING = 1, STANDING = 2, CHEERING = 3 };
    enum class Half { HOME = 0, AWAY = 1 };

    static constexpr float CROWD_STAND_RADIUS = 1156.0f;  // 34 m, squared
    static constexpr float CROWD_SIT_RADIUS = 1521.0f;    // 39 m, squared

    // One half, supporting `you` against `opp`, for the state on display
    // and the ball at the display time (pitch metres).
    void UpdateCrowdTeam(Half half, TeamID you, TeamID opp, const cMatch& match, const cState* shown, float ballX,
                         float ballY, bool ballFree);

    Action action(Half half) const { return actions_[static_cast<std::size_t>(half)]; }
    float ballDistanceToGoal() const { return ballDistanceToGoal_; }
    float ballRelativePosition() const { return ballRelativePosition_; }
    void Reset() { actions_ = {Action::SITTING, Action::SITTING}; }

private:
    std::array<Action, 2> actions_{Action::SITTING, Action::SITTING};
    float ballDistanceToGoal_ = 0.0f;
    float ballRelativePosition_ = 0.0f;
};

}  // namespace ME
